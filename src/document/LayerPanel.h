#pragma once

// The layer's panel in the layers window, as the layer sees it: a list of the layer's fields
// (front-most on top) and an active state. The program installs the factory of the real
// panel; without one a layer has no panel.

#include <QtCore/QString>

#include <cstdint>
#include <functional>
#include <memory>

class TFeldBasis;
class TLayer;

// The panel's list box: one entry per field, the field as the entry's object.
class TLayerListBox
{
public:
    virtual ~TLayerListBox() = default;
    virtual void Clear() = 0;
    virtual int32_t Count() const = 0;
    // Index from 0 to Count().
    virtual void Insert(int32_t Index, const QString& Text, TFeldBasis* Feld) = 0;
    virtual void Delete(int32_t Index) = 0;
    virtual bool Selected(int32_t Index) const = 0;
    virtual void SetSelected(int32_t Index, bool Value) = 0;
    virtual TFeldBasis* Object(int32_t Index) const = 0;
    virtual void Repaint() = 0;
};

class TFraLayer
{
public:
    virtual ~TFraLayer() = default;
    // Binds the panel to the layer and shows the layer's state and fields.
    virtual void SetLayer(TLayer* Layer) = 0;
    virtual void SetActive(bool Value) = 0;
    virtual bool Active() const = 0;
    virtual TLayerListBox* LBFelder() = 0;
};

using TFraLayerFactory = std::function<std::unique_ptr<TFraLayer>()>;

// An empty function removes the factory.
void SetFraLayerFactory(TFraLayerFactory Factory);
// None without factory.
std::unique_ptr<TFraLayer> CreateFraLayer();
