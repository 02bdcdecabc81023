// Font style sets read from and written into inline and rule styles of the control's document.
#pragma once

#include "viewer/htmledit/HtmlStyles.h"

#include <QtCore/QString>

class TMarkupStyle;

// On, off or (any other text) not set; texts compare exactly.
THtmlTriState FontWeightState(const QString& Text);
THtmlTriState FontStyleState(const QString& Text);
THtmlTriState FontVariantState(const QString& Text);
THtmlTriState CapitalizeState(const QString& Text);
THtmlTriState UppercaseState(const QString& Text);
THtmlTriState LowercaseState(const QString& Text);
// A decoration text naming more than one decoration gives not set for each.
THtmlTriState UnderlineState(const QString& Text);
THtmlTriState OverlineState(const QString& Text);
THtmlTriState LineThroughState(const QString& Text);

// Takes only what the style sets.
void ReadFontStyles(THtmlFontStyles& Styles, const TMarkupStyle& Style);
// Fills the empty font properties of Target from Source.
void CompleteFontStyle(const TMarkupStyle& Source, TMarkupStyle& Target);
// Keeps only what the style has in common with the set.
void IntersectFontStyles(THtmlFontStyles& Styles, const TMarkupStyle& Style);
// Every font property.
void GetFontStylesFromStyle(const TMarkupStyle& Style, THtmlFontStyles& Styles);
void SetFontStylesToStyle(const THtmlFontStyles& Styles, TMarkupStyle& Style);

// The eleven font properties in the order every function visits them.
extern const char* const FontStyleProperties[11];
