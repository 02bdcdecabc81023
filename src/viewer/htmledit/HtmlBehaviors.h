// Editing aids painted over the elements of the HTML control's document: outlines of tables and
// cells without a visible border, target flags, section frames and an owner-drawn image layer.
#pragma once

#include <QtCore/QMargins>
#include <QtCore/QRect>
#include <QtCore/QSize>
#include <QtCore/QString>

#include <functional>
#include <memory>

class QPainter;
class TMyGraphics;
class TMarkupElement;
class TCustomBehavior;
class THtmlImageBehavior;
using PMarkupElement = std::shared_ptr<TMarkupElement>;

using THtmlBehaviorDraw = std::function<void(TCustomBehavior* Sender, bool& Show)>;
using THtmlImageDraw = std::function<void(THtmlImageBehavior* Sender, QPainter* Canvas, const QRect& OutRect)>;

// Painter flags and z-order as the behaviours answer them.
constexpr int HTMLPAINTER_TRANSPARENT = 2;
constexpr int HTMLPAINT_ZORDER_BELOW_CONTENT = 4;
constexpr int HTMLPAINT_ZORDER_ABOVE_CONTENT = 7;
constexpr int BEHAVIORLAYOUTINFO_MODIFYNATURAL = 2;
constexpr int BEHAVIORLAYOUTINFO_MAPSIZE = 4;

struct THtmlPainterInfo
{
    int Flags = 0;
    int ZOrder = 0;
    // Pixels beyond each side of the element that the painter may use.
    QMargins Expand;
};

// Where a behaviour was attached.
struct TBehaviorSite
{
    PMarkupElement Element;
    TCustomBehavior* Behavior = nullptr;
};
// The site of the behaviour attached last.
extern std::shared_ptr<TBehaviorSite> LastBehaviorSite;

class TCustomBehavior
{
public:
    TCustomBehavior(PMarkupElement Element, THtmlBehaviorDraw OnDraw);
    virtual ~TCustomBehavior();

    const PMarkupElement& Element() const { return FElement; }
    int LayoutInfo() const { return FLayoutInfo; }
    // Paints over Bounds (pixels of the painter) unless the draw handler says no.
    void Draw(QPainter* Painter, const QRect& Bounds);
    virtual void DoGetSize(int ContentHeight, QSize& Proposed);
    virtual void DoMapSize(int InHeight, QRect& Out);
    virtual void DoGetPainterInfo(THtmlPainterInfo& Info);
    // The attachment: the site becomes LastBehaviorSite.
    void Init(const std::shared_ptr<TBehaviorSite>& Site);

protected:
    virtual void DoDraw(QPainter* Painter, const QRect& Bounds);
    virtual void DoDrawGdiP(TMyGraphics& Graphics, const QRect& Bounds);
    bool AskShow();

    PMarkupElement FElement;
    THtmlBehaviorDraw FOnDraw;
    int FLayoutInfo = 0;
    bool FGdiPDraw = true;
};

// The computed border style of an element ("none", "solid none", ...).
using TBorderStyleQuery = std::function<QString(const PMarkupElement& Element)>;

class TTableBehavior : public TCustomBehavior
{
public:
    TTableBehavior(PMarkupElement Element, THtmlBehaviorDraw OnDraw, TBorderStyleQuery BorderStyle);
    void DoGetPainterInfo(THtmlPainterInfo& Info) override;

protected:
    void DoDrawGdiP(TMyGraphics& Graphics, const QRect& Bounds) override;

private:
    TBorderStyleQuery FBorderStyle;
};

class TTargetBehavior : public TCustomBehavior
{
public:
    TTargetBehavior(PMarkupElement Element, THtmlBehaviorDraw OnDraw);
    void DoGetSize(int ContentHeight, QSize& Proposed) override;
    void DoMapSize(int InHeight, QRect& Out) override;
    void DoGetPainterInfo(THtmlPainterInfo& Info) override;

protected:
    void DoDrawGdiP(TMyGraphics& Graphics, const QRect& Bounds) override;
};

class TSectionBehavior : public TCustomBehavior
{
public:
    TSectionBehavior(PMarkupElement Element, THtmlBehaviorDraw OnDraw);
    void DoGetPainterInfo(THtmlPainterInfo& Info) override;

protected:
    void DoDrawGdiP(TMyGraphics& Graphics, const QRect& Bounds) override;
};

class THtmlImageBehavior : public TCustomBehavior
{
public:
    THtmlImageBehavior(PMarkupElement Element, THtmlImageDraw OnImageDraw);
    void DoGetPainterInfo(THtmlPainterInfo& Info) override;

protected:
    void DoDraw(QPainter* Painter, const QRect& Bounds) override;

private:
    THtmlImageDraw FOnImageDraw;
};
