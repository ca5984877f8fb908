#pragma once
#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

// A plain image of one colour, as the kit's icon utility makes them.
struct ShareImage {
    Color color;
    int width = 0;
    int height = 0;

    static ShareImage Plain(Color colour, int width, int height) { return {colour, width, height}; }
};

// What a share sheet offers: a text, a link and images. Built step by step.
struct ShareContent {
    std::string text;
    std::string link;
    std::vector<ShareImage> images;

    ShareContent& SetText(std::string value) { text = std::move(value); return *this; }
    ShareContent& SetLink(std::string value) { link = std::move(value); return *this; }
    ShareContent& AddImage(const ShareImage& image) { images.push_back(image); return *this; }
    // The text and the link as one piece, as a copy puts them on the clipboard.
    std::string Plain() const { return link.empty() ? text : text + "\n" + link; }
};

} // namespace engine
