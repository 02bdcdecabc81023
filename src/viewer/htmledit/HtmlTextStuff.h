// HTML worked on as plain text: elements found by tag (nested ones of the same tag honoured),
// elements and tag pairs removed, inner HTML cut out and character entities decoded.
// Positions are 1-based.
#pragma once

#include <QtCore/QString>

#include <cstdint>
#include <utility>
#include <vector>

// The entity names with their character codes, sorted by name (case-sensitive).
const std::vector<std::pair<QString, int32_t>>& HtmlEntities();

// Finds the next element with the tag from Pos on. With Contained, only elements whose opening
// tag contains it (case-sensitive) count. With OpeningOnly the opening tag is the result,
// otherwise the whole element up to its end tag. On success Pos stands behind the result.
bool FindTagInText(const QString& Text, const QString& TagName, const QString& Contained, bool OpeningOnly,
                   int32_t& Pos, int32_t& Len, int32_t& Start, QString& Element);
void RemoveElements(QString& Text, const QString& TagName, bool OpeningOnly);
void RemoveDivElements(QString& Text, const QString& Contained);
// Removes the first "<" + tag ... ">" from StartPos on and then the first "</" + tag ... ">".
QString RemoveTagPair(const QString& Text, const QString& TagName, int32_t StartPos);
QString GetInnerHtml(const QString& ElementText);
QString DecodeEntities(const QString& Text);
// The text between "&" and ";".
QString DecodeEntity(const QString& Entity);
