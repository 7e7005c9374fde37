// The layout of one page of the diary.
#include <algorithm>

#include "hud/Pieces.h"
#include "hud/diary/DiaryDay.h"
#include "hud/diary/DiaryLayer.h"
#include "widgets/Grid.h"
#include "widgets/PooledParticle.h"

namespace {

// The size is 12 in a layout 320 high, carried over to the design height: a design 640 high would
// give 24.
constexpr float kFontSize = kDesignSize.height * 12 / 320;
constexpr Color kInk{137, 215, 0};
constexpr Size kTileDrawing{202, 82};

/// The page's background, and the measures of its layout.
struct Paper : Grid {
    // The grid measures against a 753 by 608 drawing of the page, so the numbers given to it are
    // places in that drawing.
    explicit Paper(Node* picture) : Grid(picture, {753, 608}), node(picture) {}

    Node* node;
};

/// How a fish is fitted into its tile.
struct FishPose {
    const char* fishId = "";
    // Where the fish's right edge stands, in units of the 202 wide tile drawing.
    float right = 70;
    // The distance from the tile's middle line; a negative value puts the fish lower.
    float rise = -5;
    // A wider fish is shrunk to this width, and a narrower one keeps its size.
    float mostWidth = 80;
    float rotation = 0;
    float fixedScale = 0;  ///< holds instead of the width, unless 0
    // The fish's id replaces %s, so 10401 gives fish_move_10401_1.png.
    const char* frame = "fish_move_%s_1.png";
};

// Fish that need a pose of their own. A field left out keeps its default from FishPose, and the
// fields of an entry must be named in the order in which the struct declares them.
constexpr FishPose kPoses[] = {
    {.fishId = "10401", .rise = -10},
    {.fishId = "10701", .rise = -10, .fixedScale = 0.55f},
    {.fishId = "10801", .right = 88, .mostWidth = 100},
    {.fishId = "11001", .right = 75},
    {.fishId = "11101", .right = 86, .rise = 10, .mostWidth = 105, .rotation = -20, .frame = "fish_capture_%s_4.png"},
    {.fishId = "11201", .right = 86, .rise = 12, .mostWidth = 105, .rotation = -20},
};

// A fish without an entry gets the default pose, so a new fish needs a row in kPoses only when it
// fits its tile badly.
FishPose PoseOf(const std::string& fishId) {
    for (const FishPose& pose : kPoses) {
        if (fishId == pose.fishId) return pose;
    }
    return {};
}

void AddNothingCaught(const Paper& paper) {
    Node* picture = Put(paper.node, Piece("diary_none.png"), paper.node->getCentre() + Point{20, -12});
    const Grid grid(picture, {684, 464});
    Put(picture, SystemLabel(Text("diary nothing captured"), kCondensedFont, kFontSize, kWhite, grid.Box(241, 97)),
        grid.FromTop(65, 215), kBottomLeft);
}

void AddTiles(const Paper& paper, const DiaryDay& day) {
    constexpr int kColumns = 3;
    const Point first = paper.FromTop(77, 144);
    Point place = first;
    int placed = 0;
    for (const DiaryDay::Catch& caught : day.catches) {
        const Node* tile = Put(paper.node, DiaryLayer::GetFishItem(caught.fishId, caught.count), place, kTopLeft);
        // A tile that could not be made takes no place, so the next one moves up and leaves no
        // gap.
        if (!tile) continue;

        place.x += tile->getWidth() + 3;
        // After every third tile the place returns to the first column, one row lower. Rows
        // overlap by 10 units of the drawing. Seven catches make rows of three, three and one.
        if (++placed % kColumns == 0) place = {first.x, place.y - (tile->getHeight() - paper.Y(10))};
    }
}

void AddStars(const Paper& paper, int stars) {
    // There are five places, so `stars` must not exceed 5. Star i uses picture i + 1, from
    // diary_star_1.png on.
    constexpr Point kPlaces[] = {{102, 533}, {149, 531}, {197, 530}, {246, 526}, {293, 524}};
    for (int i = 0; i < stars; ++i) {
        const Point place = paper.FromTop(kPlaces[i].x, kPlaces[i].y);
        Node* star =
            Put(paper.node, Frame(mrFormat("diary_star_%d.png", i + 1)), {place.x, std::trunc(place.y)}, kBottomLeft);
        Put(star, PooledParticleNode::New("res/particle/star_light.plist"), {0, 0}, kBottomLeft);
    }
}

Node* AddGoldPanel(const Paper& paper, int gold) {
    Node* panel =
        Put(paper.node, Piece("diary_gold_bg.png"), {paper.X(13), kDesignSize.height - paper.Y(144)}, kBottomLeft);
    if (Node* digits = Put(panel, Digits(gold, "res/ui/font/mall_send_coin_num.png", {16, 22}),
                           {paper.X(53), panel->getHeight() / 2 + paper.Y(2)}, kMiddleLeft)) {
        digits->setRotation(-8);
    }
    return panel;
}

void MarkBestDay(const Paper& paper, Node* goldPanel) {
    Node* crown = Put(goldPanel, Piece("diary_crown.png"), paper.FromBottom(3, 73));
    Put(crown, PooledParticleNode::New("res/particle/daily_gift_particle.plist"), crown->getCentre());
    // The crown rocks without end between 5 and -5 degrees, half a second each way.
    crown->Run(Forever(Sequence(RotateTo(0.5f, 5), RotateTo(0.5f, -5))));

    Put(goldPanel, Frame(Localized("diary_highest")), paper.FromBottom(100, 50), kBottomLeft);
    Node* glow =
        Put(paper.node, Piece("diary_light.png"), paper.node->getCentre() - Point{0, paper.Y(40)}, kCentre, -1);
    glow->Run(Forever(Sequence(FadeTo(1, 76), FadeTo(1, 255), Delay(0.5f))));
}

}  // namespace

PageThreeCell* DiaryLayer::MakeDirayContent(MRJson* record, const std::string& key) {
    PageThreeCell* page = PageThreeCell::create();
    // The size has to be set before the paper is added, because the paper is placed at the page's
    // centre.
    page->setContentSize(pager_->getCellSize());
    const Paper paper(Piece("diary_bg.png"));
    Put(page, paper.node, page->getCentre());

    // Drops what stands before the first dash: 2000-03-05 becomes 03-05. Without a dash, find
    // gives npos, npos + 1 wraps to 0, and the whole key is shown.
    const std::string monthAndDay = key.substr(key.find('-') + 1);
    Put(paper.node, SystemLabel(monthAndDay, kCondensedFont, kFontSize, kInk, paper.Box(86, 31)),
        paper.FromTop(329, 120), kBottomLeft);

    const DiaryDay day(record);
    // A blank day gets the empty picture in place of tiles, stars and box, but still has its gold
    // panel below.
    if (day.blank) {
        AddNothingCaught(paper);
    } else {
        AddTiles(paper, day);
        AddStars(paper, GoldAmountToStar(day.gold));
        Node* box = NewBox(day);
        Put(paper.node, box, paper.FromTop(340, 545), kBottomLeft, 2, box->getTag());
    }

    Node* goldPanel = AddGoldPanel(paper, day.gold);
    // Days that tie for the best gold are each marked. While bestGold_ is still -1, no day with
    // zero or more gold matches.
    if (day.gold == bestGold_) MarkBestDay(paper, goldPanel);
    return page;
}

// Returns null when the tile's background is missing, which AddTiles skips. If just the fish's
// picture is missing, the tile still shows the count.
Node* DiaryLayer::GetFishItem(const std::string& fishId, int count) {
    Node* tile = Frame("diary_item_bg.png");
    if (!tile) return nullptr;

    const Grid grid(tile, kTileDrawing);
    const float middle = tile->getHeight() / 2;
    const FishPose pose = PoseOf(fishId);
    if (Node* fish = Put(tile, Frame(mrFormat(pose.frame, fishId.c_str())),
                         {grid.X(pose.right), middle + grid.Y(pose.rise)}, kMiddleRight)) {
        // A fixed scale overrules the width. Otherwise a fish twice as wide as allowed gets 0.5,
        // and the cap of 1 keeps a small fish from being enlarged.
        fish->setScale(pose.fixedScale > 0 ? pose.fixedScale
                                           : std::min(1.0f, grid.X(pose.mostWidth) / fish->getWidth()));
        fish->setRotation(pose.rotation);
    }
    Put(tile, SystemLabel(std::to_string(count), kCondensedFont, kFontSize, kWhite, grid.Box(71, 29), TextAlign::kLeft),
        {grid.X(111), middle}, kMiddleLeft);
    return tile;
}
