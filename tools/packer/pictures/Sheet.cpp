/*
 * Packs finished pictures into one texture with a property list of their frames, or lays them out
 * on a labelled sheet for viewing. For packing, places are first found for the pictures including
 * their rims; the rimmed pictures are drawn there, and the list then records the inner boxes
 * without rims. Places and pictures are matched by index until they are keyed by name. The contact
 * sheet instead fills rows from left to right and draws the pictures over an SVG background that
 * holds labels and outlines.
 */
#include "pictures/Sheet.h"

#include <stb_rect_pack.h>

#include <algorithm>
#include <cmath>

#include "core/Error.h"
#include "core/Plist.h"
#include "core/Text.h"

namespace packer {
namespace {

constexpr char kSheetFolder[] = "res/texture/";
/// Each frame's edge pixels are repeated this far outwards, so that filtering never picks up a neighbour.
constexpr int kRim = 1;

/// The places of the pictures with their rims, in a roughly square area.
std::vector<stbrp_rect> Arrange(const std::vector<Picture>& pictures) {
    std::vector<stbrp_rect> places;
    double area = 0;
    int width = 0;
    for (const Picture& picture : pictures) {
        stbrp_rect& place = places.emplace_back();
        place.w = picture.image.getWidth() + 2 * kRim;
        place.h = picture.image.getHeight() + 2 * kRim;
        area += place.w * place.h;
        width = std::max(width, place.w);
    }
    std::vector<stbrp_node> nodes(Image::kMaxSide);
    // The first try is about as wide as a square of the total area, plus a tenth for waste, but
    // never narrower than the widest picture: an area of 10000 gives 110. If that grows too tall,
    // the second try uses the full width.
    for (const int tried : {std::max(width, static_cast<int>(std::sqrt(area) * 1.1)), Image::kMaxSide}) {
        stbrp_context context;
        // One node per pixel of width is what the packer needs to place rectangles at exact
        // positions. The context is set up afresh for each try, as a failed one leaves it partly
        // filled.
        stbrp_init_target(&context, std::min(tried, Image::kMaxSide), Image::kMaxSide, nodes.data(), Image::kMaxSide);
        // The result is nonzero only if everything fitted. The packer restores the order of its
        // input, so places[i] still belongs to pictures[i].
        if (stbrp_pack_rects(&context, places.data(), static_cast<int>(places.size()))) return places;
    }
    throw Error(Join("the frames do not fit into ", Image::kMaxSide, " x ", Image::kMaxSide, " pixels"));
}

Image WithRim(const Image& image) {
    const int width = image.getWidth(), height = image.getHeight();
    return Image::Generate(width + 2 * kRim, height + 2 * kRim, [&](int x, int y) {
        // Clamping sends the positions outside the picture to the nearest edge pixel; corners
        // repeat the corner pixel.
        return image.At(std::clamp(x - kRim, 0, width - 1), std::clamp(y - kRim, 0, height - 1));
    });
}

std::string Describe(const std::string& textureName, const std::map<std::string, stbrp_rect>& places) {
    plist_t frames = plist_new_dict();
    for (const auto& [name, place] : places) {
        plist_t box = plist_new_array();
        // The frame is the place without its rim: a place at 10, 20 that measures 34 x 34 is
        // listed as 11, 21, 32, 32.
        for (const int number : {place.x + kRim, place.y + kRim, place.w - 2 * kRim, place.h - 2 * kRim}) {
            plist_array_append_item(box, plist_new_uint(number));
        }
        // The dictionary takes over the array, as the root later takes over the frames, so nothing
        // but the root is left to hand on. The map yields the names in sorted order, whatever the
        // order of the pictures.
        plist_dict_set_item(frames, name.c_str(), box);
    }
    plist_t root = plist_new_dict();
    plist_dict_set_item(root, "texture", plist_new_string(textureName.c_str()));
    plist_dict_set_item(root, "frames", frames);
    return FinishPlist(root);
}

}  // namespace

void WriteSheet(Job& job, const std::string& sheet, const std::string& textureName,
                const std::vector<Picture>& pictures) {
    const std::vector<stbrp_rect> places = Arrange(pictures);
    // The texture is cut to the space really used; starting from 1 gives an empty list a valid
    // image.
    int width = 1, height = 1;
    for (const stbrp_rect& place : places) {
        width = std::max(width, place.x + place.w);
        height = std::max(height, place.y + place.h);
    }
    Image texture(width, height);
    std::map<std::string, stbrp_rect> placesByName;
    for (size_t index = 0; index < pictures.size(); ++index) {
        const Picture& picture = pictures[index];
        // Frames are looked up by name, so a second picture of the same name is refused. This
        // happens before either file is written.
        if (!placesByName.emplace(picture.name, places[index]).second) throw Error(picture.name + " is made twice");
        texture.Draw(WithRim(picture.image), places[index].x, places[index].y);
    }
    job.Write(kSheetFolder + textureName, texture.Encode(textureName));
    job.Write(kSheetFolder + sheet + ".plist", Describe(textureName, placesByName));
}

Image DrawContactSheet(const std::vector<Picture>& pictures, int zoom) {
    constexpr int kGap = 8, kLabelHeight = 14, kLetterWidth = 5, kUsualWidth = 1600;
    int width = kUsualWidth;
    // A picture wider than the usual sheet widens it, so that it fits into a row with a gap on
    // both sides.
    for (const Picture& picture : pictures) width = std::max(width, picture.image.getWidth() * zoom + 2 * kGap);

    std::vector<std::pair<int, int>> corners;
    std::string labels;
    int left = kGap, top = kGap, bottom = kGap;
    for (const Picture& picture : pictures) {
        const std::string label = Path(picture.name).stem();
        const int frameWidth = picture.image.getWidth() * zoom, frameHeight = picture.image.getHeight() * zoom;
        const int cellWidth = std::max(frameWidth, static_cast<int>(label.size()) * kLetterWidth);
        // With frames 800 wide, the first starts at 8 and the next would start at 816 and end past
        // 1600, so it opens a new row. That row begins below the tallest cell so far, whose label
        // and gap are already counted in the bottom.
        if (left + cellWidth + kGap > width) {
            left = kGap;
            top = bottom;
        }
        corners.emplace_back(left, top);
        // The half pixel puts the one-pixel line exactly on the pixels just outside the frame,
        // where the picture drawn later does not cover it. CDATA keeps characters such as '&' in a
        // name from being read as markup.
        labels += Join("<rect x='", left - 0.5, "' y='", top - 0.5, "' width='", frameWidth + 1, "' height='",
                       frameHeight + 1, "' fill='none' stroke='#fff' stroke-opacity='.2'/><text x='", left, "' y='",
                       top + frameHeight + kLabelHeight - 3, "'><![CDATA[", label, "]]></text>");
        left += cellWidth + kGap;
        bottom = std::max(bottom, top + frameHeight + kLabelHeight + kGap);
    }

    Image sheet = Image::FromSvg(Join("<svg xmlns='http://www.w3.org/2000/svg' width='", width, "' height='", bottom,
                                      "' font-family='Roboto Condensed' font-size='11' fill='#dff'>"
                                      "<rect width='100%' height='100%' fill='#0f6ba0'/>",
                                      labels, "</svg>"),
                                 width, bottom);
    for (size_t index = 0; index < pictures.size(); ++index) {
        const Image& image = pictures[index].image;
        // Whole-number division repeats each pixel zoom times in both directions, so enlarged
        // pixels stay sharp.
        const auto enlarged = [&](int x, int y) { return image.At(x / zoom, y / zoom); };
        sheet.Draw(Image::Generate(image.getWidth() * zoom, image.getHeight() * zoom, enlarged), corners[index].first,
                   corners[index].second);
    }
    return sheet;
}

}  // namespace packer
