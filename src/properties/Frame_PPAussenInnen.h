// The outer and the inner form of a passe-partout in the panel: one form frame each, told apart by
// their class names, so that both have a group of their own in one list.
#pragma once

#include "fields/ui/Frame_PPFormInfo.h"

class TFraPPAussen : public TFraPPFormInfo
{
public:
    using TFraPPFormInfo::TFraPPFormInfo;
};

class TFraPPInnen : public TFraPPFormInfo
{
public:
    using TFraPPFormInfo::TFraPPFormInfo;
};
