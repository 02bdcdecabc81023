// The view a field, layer or layout paints into, as the model knows it: an identity it passes on
// to the design services, which compare it with their own views. Only views derive from it.
#pragma once

class TPreviewHandle
{
public:
    virtual ~TPreviewHandle() = default;
};
