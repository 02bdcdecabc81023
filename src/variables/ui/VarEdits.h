// Variables in the edits that type and choose their values.
#pragma once

class TMyExtMaskEdit;
class TMyListView;
class TVarAbfrageListe;
class TVariablen;
class TVarZaehler;

// Mask type and edit mask for typing a value of the counter.
void SetMaskEdit(const TVarZaehler& Zaehler, TMyExtMaskEdit* MaskEdit);
// One row per choice of the list, the choice as caption.
void FillListView(const TVarAbfrageListe& Liste, TMyListView* ListView);
// The list's choices from the rows' captions; numeric when every one reads as a number.
void SetVorgaben(TVarAbfrageListe& Liste, TMyListView* ListView);
// One row per asked member of the prompt order: the prompts, and counters that ask.
void FillAbfrage(const TVariablen& Liste, TMyListView* ListView);
// Each row's variable takes its row number as its prompt index.
void UpdateAbfrage(TVariablen& Liste, TMyListView* ListView);
