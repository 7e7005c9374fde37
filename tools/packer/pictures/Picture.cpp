/*
 * Draws the pictures a manifest orders and writes them as a sheet or as single files. For a cell,
 * the SVG is loaded and dressed, its captions are fitted, its view is fixed, and only then is it
 * posed, rendered and perhaps bent by a wave. A strip joins one such cell per glyph, and effects,
 * flips and turns then act on the joined image. Orders are drawn in parallel with one shared job,
 * each from its own drawing.
 */
#include "pictures/Picture.h"

#include <glib.h>

#include <algorithm>
#include <cmath>

#include "core/Error.h"
#include "core/Parallel.h"
#include "core/Text.h"
#include "pictures/Drawing.h"
#include "pictures/Effects.h"
#include "pictures/Motion.h"
#include "pictures/Sheet.h"

namespace packer {
namespace {

/// A picture that will be bent is drawn this much larger, to stay sharp.
constexpr int kWaveOversampling = 2;

// The pressed look comes either from the order itself or from the manifest's effect, so an order
// can be gold and pressed at once.
bool IsPressed(const PictureOrder& order) { return order.pressed || order.keys["effect"].Text("") == "pressed"; }

// The steps run from general to specific and later ones win: a part listed under both "hide" and
// "show" ends up shown, whatever display "set" gave it.
void Dress(Drawing& drawing, const Json& keys) {
    for (const Json& part : keys["set"].Items()) {
        for (const Json& attribute : part.Items()) drawing.Set(part.Key(), attribute.Key(), attribute.Text());
    }
    for (const Json& part : keys["hide"].Items()) drawing.Set(part.Text(), "display", "none");
    for (const Json& part : keys["show"].Items()) drawing.Set(part.Text(), "display", "inline");
    for (const Json& caption : keys["text"].Items()) drawing.SetCaption(caption.Key(), caption.Text());
    std::vector<std::pair<std::string, std::string>> colors;
    for (const Json& color : keys["colors"].Items()) colors.emplace_back(color.Key(), color.Text());
    drawing.ReplaceColors(colors);
}

// Refuses a width or height of zero or less, since the view's sides are later used as divisors.
Box ReadBox(const Json& list) {
    const std::vector<double> numbers = list.Numbers(4);
    if (numbers[2] <= 0 || numbers[3] <= 0) throw Error(Quoted(list.Key()) + " is empty");
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

Box CentredIn(const Box& outer, double width, double height) {
    return {outer.x + (outer.width - width) / 2, outer.y + (outer.height - height) / 2, width, height};
}

/// Where the view lands in a picture that covers `canvas`.
Box Place(const Box& view, const Box& canvas, const Json& keys) {
    Box box = canvas;
    if (const Json given = keys["box"]) {
        const std::vector<double> numbers = given.Numbers();
        // Two numbers are a size, centred in the canvas; otherwise four are needed, for a corner
        // and a size.
        box = numbers.size() == 2 ? CentredIn(canvas, numbers[0], numbers[1]) : ReadBox(given);
    }
    enum Fit { kContain, kCover, kStretch };
    const size_t fit = keys["fit"].Choice({"contain", "cover", "stretch"});
    if (fit == kStretch) return box;
    const double across = box.width / view.width, down = box.height / view.height;
    // A view of 100 x 50 in a box of 200 x 200 has the ratios 2 and 4. "contain" takes 2 and
    // leaves bands above and below; "cover" takes 4, giving 400 x 200 that starts at x = -100 and
    // runs over both sides.
    const double scale = fit == kCover ? std::max(across, down) : std::min(across, down);
    return CentredIn(box, view.width * scale, view.height * scale);
}

/// librsvg misplaces centred lettering under an uneven scale, so a stretched drawing is drawn evenly and then squeezed.
Image Render(Drawing& drawing, const Box& view, const Box& target, const Box& canvas, int zoom) {
    // Above 1 the drawing is stretched more in height than in width. A view of 100 x 100 on a
    // target and canvas of 200 x 100 gives 0.5, so it is drawn at 200 x 200, an even scale of 2,
    // and then squeezed to half its height. Just the side that lags behind is enlarged, so the
    // last step shrinks or keeps a side but does not magnify it.
    const double stretch = (target.height / view.height) / (target.width / view.width);
    const int width = static_cast<int>(canvas.width) * zoom, height = static_cast<int>(canvas.height) * zoom;
    const int evenWidth = static_cast<int>(std::lround(width * std::max(stretch, 1.0)));
    const int evenHeight = static_cast<int>(std::lround(height / std::min(stretch, 1.0)));
    const double across = evenWidth / canvas.width, down = evenHeight / canvas.height;
    const Box evenTarget{target.x * across, target.y * down, target.width * across, target.height * down};
    return Squeezed(drawing.Render(view, evenTarget, evenWidth, evenHeight), width, height);
}

/// The whole picture, or the cell of a strip that shows `glyph`.
Image DrawCell(Job& job, const PictureOrder& order, const std::string& glyph) {
    const Json& keys = order.keys;
    const std::string reference = keys["svg"].Text();
    // The reference is a path relative to the manifest's folder, optionally followed by '#' and
    // the name of an element in that file.
    const size_t hash = reference.find('#');
    Drawing drawing(job, (job.getSource().parent_path() / reference.substr(0, hash)).lexically_normal(),
                    hash == std::string::npos ? "" : reference.substr(hash + 1));
    Dress(drawing, keys);
    // The glyph has to be in place before the captions are fitted, and it overrides a "glyph"
    // caption from the manifest.
    if (!glyph.empty()) drawing.SetCaption("glyph", glyph);
    drawing.FitCaptions();

    // The view is taken at rest, so that all frames and the pressed look share it.
    const Box view = keys["view"] ? ReadBox(keys["view"]) : drawing.FindView();
    for (const Json& motion : keys["animate"].Items()) ApplyMotion(drawing, motion, order.frame);
    if (IsPressed(order) && drawing.Has("lip")) drawing.Set("lip", "display", "none");
    if (IsPressed(order) && drawing.Has("face")) drawing.Transform("face", "translate(0 3)");

    const auto size = keys["size"] ? keys["size"].Numbers(2) : std::vector<double>{view.width, view.height};
    if (std::max(size[0], size[1]) > Image::kMaxSide) throw Error(Join("larger than ", Image::kMaxSide, " pixels"));
    // Whole sides let the renderer turn them into integers without losing a fraction.
    const Box canvas{0, 0, std::round(size[0]), std::round(size[1])};
    const Box target = Place(view, canvas, keys);
    const int zoom = keys["wave"] ? kWaveOversampling : 1;
    Image image = Render(drawing, view, target, canvas, zoom);
    return keys["wave"] ? ApplyWave(image, zoom, keys["wave"], order.frame) : image;
}

Image DrawStrip(Job& job, const PictureOrder& order, const Json& strip) {
    strip.AllowOnly({"glyphs", "direction"});
    const std::string glyphs = strip["glyphs"].Text("0123456789");
    std::vector<Image> cells;
    // Steps by whole UTF-8 characters, so a glyph of several bytes stays in one cell.
    for (const char* glyph = glyphs.c_str(); *glyph; glyph = g_utf8_next_char(glyph)) {
        cells.push_back(DrawCell(job, order, std::string(glyph, static_cast<const char*>(g_utf8_next_char(glyph)))));
    }
    if (cells.empty()) throw Error("the strip has no glyphs");

    const bool upwards = strip["direction"].Choice({"right", "up"}) == 1;
    const int count = static_cast<int>(cells.size()), width = cells[0].getWidth(), height = cells[0].getHeight();
    Image image(upwards ? width : width * count, upwards ? height * count : height);
    for (int cell = 0; cell < count; ++cell) {
        // An upward strip has its first glyph at the bottom: of ten cells, cell 0 is drawn at nine
        // times the height and cell 9 at the top. The first cell's size sets the spacing.
        image.Draw(cells[cell], upwards ? 0 : cell * width, upwards ? (count - 1 - cell) * height : 0);
    }
    return image;
}

Image DrawPicture(Job& job, const PictureOrder& order) {
    const Json& keys = order.keys;
    Image image = keys["strip"] ? DrawStrip(job, order, keys["strip"]) : DrawCell(job, order, "");

    enum Effect { kNone, kGold, kGrey };
    // The enum follows the order of the choices, because the index of the choice is what gets
    // compared. "pressed" has no entry there, as IsPressed covers it.
    const size_t effect = keys["effect"].Choice({"none", "gold", "grey", "pressed"});
    if (effect == kGold) Gild(image);
    if (effect == kGrey) MakeGrey(image);
    if (IsPressed(order)) Darken(image);

    if (keys["flip"]) image = Mirrored(image, keys["flip"].Choice({"x", "y"}) == 0);
    // The index of the choice is also the number of quarter turns, so "270" turns three times.
    // Flipping comes first; swapping the two steps would change the result for 90 and 270 degrees.
    for (size_t turns = keys["turn"].Choice({"0", "90", "180", "270"}); turns > 0; --turns) {
        image = TurnedClockwise(image);
    }
    return image;
}

}  // namespace

std::vector<Picture> DrawPictures(Job& job, const std::vector<PictureOrder>& orders) {
    // The list has its full size before the work starts, so each task fills its own slot and the
    // results keep the order of the orders, whichever is finished first.
    std::vector<Picture> pictures(orders.size());
    ParallelFor(orders.size(), [&](size_t index) {
        const PictureOrder& order = orders[index];
        pictures[index] = {order.name, Within(order.name, [&] { return DrawPicture(job, order); })};
    });
    return pictures;
}

void MakePictures(Job& job) {
    const Json manifest = Json::Parse(job.ReadSource());
    const std::vector<Picture> pictures = DrawPictures(job, ListPictures(manifest));
    if (const Json sheet = manifest["sheet"]) {
        // Without a "texture" key the texture is named after the sheet. Only the file name is
        // passed on, so folders in the key are dropped.
        WriteSheet(job, sheet.Text(), Path(manifest["texture"].Text(sheet.Text() + ".png")).filename(), pictures);
    } else {
        for (const Picture& picture : pictures) job.Write(picture.name, picture.image.Encode(picture.name));
    }
}

}  // namespace packer
