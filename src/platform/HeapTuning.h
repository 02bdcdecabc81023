// Keeps the C heap from handing freed memory back to the system after every printed page: the
// page buffers of a print run are freed and grown again page by page, and returning and faulting
// their memory in again cost more than drawing the page.
#pragma once

void TuneHeap();
