// The fixed regions of a topic: "banner" on top and "footer" at the bottom stay put, "main"
// scrolls between them.
#pragma once

#include <optional>

class THtmlDocument;

struct TRegionLayout
{
    int MainWidth = 0;
    int MainTop = 0;
    std::optional<int> MainHeight; // none when banner and footer leave no room
    std::optional<int> BannerTop;
    std::optional<int> FooterTop;
};

// From the body's client size and the heights of banner and footer (none when missing).
TRegionLayout LayoutRegions(int BodyWidth, int BodyHeight, std::optional<int> BannerHeight,
                            std::optional<int> FooterHeight);

// Measures the document's regions and places them; a document without "main" keeps its layout.
void LayoutTopicRegions(const THtmlDocument& Document);
