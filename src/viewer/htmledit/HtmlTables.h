// Rows and cells of a TABLE in the control's model, as the browser's table interfaces give them:
// rows of the table itself (not of tables inside its cells), positions 0-based in document order.
#pragma once

#include <memory>
#include <vector>

class TMarkupDocument;
class TMarkupElement;
using PMarkupElement = std::shared_ptr<TMarkupElement>;

namespace HtmlTables {

// THEAD, TBODY and TFOOT directly in the table.
std::vector<PMarkupElement> tBodies(const PMarkupElement& Table);
std::vector<PMarkupElement> rows(const PMarkupElement& Table);
// TD and TH directly in the row.
std::vector<PMarkupElement> cells(const PMarkupElement& Row);
// A new empty row at Index (-1 appends); the first row of a table without rows goes into a new TBODY.
PMarkupElement insertRow(TMarkupDocument& Doc, const PMarkupElement& Table, int Index);
// A new empty TD at Index (-1 appends).
PMarkupElement insertCell(TMarkupDocument& Doc, const PMarkupElement& Row, int Index);
// The row with its content.
void deleteRow(TMarkupDocument& Doc, const PMarkupElement& Table, int Index);
// -1 outside a table or row.
int rowIndex(const PMarkupElement& Row);
int cellIndex(const PMarkupElement& Cell);
// Removes the element with everything in it.
void RemoveWhole(TMarkupDocument& Doc, const PMarkupElement& Element);

} // namespace HtmlTables
