/*
 * Lays out three cabinets as pages of one pager and fills them with ExchangeItem tiles. Init
 * builds the pages from the recipe tables, the pager reports each page change to PageViewCallback,
 * and that moves the arrows and dots along. Tiles reach the scene and the touch priority through
 * this layer. The screen can be left for play through ClickBack, or for the doll shop, which takes
 * over the return to play.
 */
#include "screens/exchange/ExchangeLayer.h"

#include "data/GlobalData.h"
#include "data/ItemIds.h"
#include "hud/GameUI.h"
#include "hud/Motions.h"
#include "hud/Pieces.h"
#include "hud/PlayFlow.h"
#include "scene/GameLayer.h"
#include "screens/exchange/ExchangeItem.h"
#include "screens/shop/MallLayer.h"
#include "widgets/Factories.h"
#include "widgets/Grid.h"
#include "widgets/PageArrows.h"
#include "widgets/PageView.h"

namespace {

/// How far ahead of the screen each is offered a touch.
enum Lead { kButtonLead = 1, kPagerLead = 2 };

constexpr Size kCabinetDrawing{889, 507};
constexpr float kFirstShelfDepth = 218;
/// Between the pages in a 16:9 window, where the next one just shows at the edge.
constexpr float kPageGap = 140;
constexpr float kWidthAt16To9 = kDesignSize.height * 16 / 9;
constexpr float kShopRockDegrees = 5;
constexpr int kShopRockSwings = 6;

std::vector<ExchangeBase*> ListOf(const GlobalData::Recipes& table) {
    std::vector<ExchangeBase*> recipes;
    // Nothing sorts the recipes, so the tiles stand in the order in which the table is walked. The
    // vector holds plain pointers; each tile keeps its own recipe in a Retained.
    for (const auto& [id, recipe] : table) recipes.push_back(recipe);
    return recipes;
}

std::vector<ExchangeBase*> TrophyRecipes() {
    std::vector<ExchangeBase*> recipes;
    for (int id = kFirstDollItem; id <= kLastDollItem; ++id) {
        // Every id in the range gets a tile: the table's recipe if it lists one, otherwise one
        // made from the id alone. The page therefore has no holes, however few trophies the table
        // names.
        ExchangeBase* listed = Tables().getExchangeDict().getObjectForKey(std::to_string(id));
        recipes.push_back(listed ? listed : ExchangeBase::New(id));
    }
    return recipes;
}

Node* NewComingSoonCrate() {
    Node* crate = Piece("exchange_box.png");
    Node* banner = Piece(Localized("exchange_coming_soon"));
    Put(crate, banner, {crate->getWidth() / 2, banner->getHeight() / 2.5f});
    return crate;
}

}  // namespace

ExchangeLayer* ExchangeLayer::New(GameLayer* scene) { return Open(Create<ExchangeLayer>(scene), kKeepPrevious); }

bool ExchangeLayer::Init() {
    // CollectShow::HandBack reads this flag. While it is set, closing a reveal leaves the bars and
    // the lock alone, since this list is still open beneath.
    Player().setInOtherLayer(true);
    BaseLayer::Init(kMask, kSwallowTouches, kDesignSized);
    // The cabin is drawn for windows from 3:2 to 16:9. Another window takes it larger, so that the sea shows nowhere;
    // it keeps its sign, at the top, and loses some of its floor.
    if (Sprite* cabin = Put(this, Frame("exchange_show_bg.png"), {getWidth() / 2, getHeight()}, kTopCentre))
        cabin->setScale(std::max(1.0f, cabin->getContentSize().CoverScale(gWindowInDesignUnits())));

    Node* gear = MakePage(ListOf(Tables().getFirsrPageDict()), kGearPage);
    // A wider window keeps the next page as far from its edge as a 16:9 one does.
    const Size view = gWindowInDesignUnits();
    // The page is centred, so extra width is shared by both sides and half of it goes into the
    // gap. A window 100 units wider than 16:9 gets 140 + 50 = 190; a narrower one keeps 140.
    const float gap = kPageGap + std::max(0.0f, view.width - kWidthAt16To9) / 2;
    // The pager is ahead of the tiles and buttons by one step of priority, so that a drag which
    // begins on one of them can still turn the page.
    PageView* pager = PageView::New(gear->getContentSize(), view, getTouchProity() - kPagerLead, gap, kPageViewSnap);
    pager->AddPage(gear);
    pager->AddPage(MakePage(ListOf(Tables().getExchangeDict()), kTreasurePage));
    pager->AddPage(MakePage(TrophyRecipes(), kTrophyPage));
    Put(this, pager, getCentre());

    Put(this, gNewShopBack(this, &ExchangeLayer::ButtonCallback, getTouchProity() - kButtonLead, kGuarded),
        {getWidth(), 0}, kBottomRight, 0, kBackTag);
    MakeBottomNode(pager);
    return true;
}

Node* ExchangeLayer::MakePage(const Recipes& recipes, Page page) {
    // The gear page has a cabinet of its own with bays for a single row; the other two pages share
    // the cabinet with shelves.
    Node* cabinet = Piece(page == kGearPage ? "exchange_show_pageFirst_bg.png" : "exchange_show_page_bg.png");
    if (page == kGearPage) {
        FillBays(cabinet, recipes);
    } else {
        FillShelves(cabinet, recipes);
    }

    Button* shop = FrameButton("exchange_doll.png", "exchange_doll_down.png", getTouchProity() - kButtonLead, this,
                               &ExchangeLayer::ButtonCallback, kGuarded);
    // Each page has its own shop button with the same tag. They do not clash, because
    // ButtonCallback looks at the sender and never searches by tag.
    if (Put(cabinet, shop, Grid(cabinet, kCabinetDrawing).FromTop(745.5f, 39.5f), kCentre, 0, kDollShopTag)) {
        CentrePicture(shop)->Run(gRocking(kShopRockDegrees, kShopRockSwings));
    }
    return cabinet;
}

/// One row of items, with a crate below each.
void ExchangeLayer::FillBays(Node* cabinet, const Recipes& recipes) {
    Point place{cabinet->getWidth() / 3.3f, Grid(cabinet, kCabinetDrawing).FromTop(0, kFirstShelfDepth).y / 1.05f};
    for (ExchangeBase* recipe : recipes) {
        // The tile's size is known only once it is built. It sets both how far below it the crate
        // hangs, 1.1 tile heights, and where the next bay begins.
        const Node* tile = Put(cabinet, ExchangeItem::New(recipe, this), place);
        Put(cabinet, NewComingSoonCrate(), {place.x, place.y - 1.1f * tile->getHeight()});
        place.x += tile->getWidth();
    }
}

void ExchangeLayer::FillShelves(Node* cabinet, const Recipes& recipes) {
    constexpr int kColumns = 4;
    constexpr float kShelfPitch = 136;
    constexpr float kOverlap = 35;

    const Grid grid(cabinet, kCabinetDrawing);
    for (int i = 0; i < std::ssize(recipes); ++i) {
        // Tiles fill a shelf from left to right, then go on to the next one down. Number 5 is on
        // shelf 1 in column 1: its depth is 218 + 136 = 354, and it starts one step right of 137.
        // A step is the tile's width less 35, as neighbours overlap.
        const int shelf = i / kColumns;
        Node* tile = ExchangeItem::New(recipes[i], this);
        const Point shelfStart = grid.FromTop(137, kFirstShelfDepth + shelf * kShelfPitch);
        Put(cabinet, tile, shelfStart + Point{(i % kColumns) * (tile->getWidth() - grid.X(kOverlap)), 0}, kBottomLeft);
    }
}

void ExchangeLayer::MakeBottomNode(PageView* pager) {
    Node* bar = Piece("exchange_view_dot_bg.png");
    const Grid grid(bar, {237, 88});
    const Point middle = bar->getCentre();
    const Point dotPitch{grid.X(30), 0};
    // The three dots stand for the three pages that Init adds, so a further page needs a further
    // dot here.
    const PageArrows::Layout layout{
        grid.FromTop(40, 42), grid.FromTop(193, 42), {middle - dotPitch, middle, middle + dotPitch}};
    arrows_ = Put(bar, PageArrows::New(pager, layout, getTouchProity() - kButtonLead, kGuarded), Point{});
    pager->SetPageChangedCallback(this, &ExchangeLayer::PageViewCallback);
    Put(this, bar, {getWidth() / 2, grid.Y(-10)}, kBottomCentre);
}

void ExchangeLayer::PageViewCallback() { arrows_->ShowCurrentPage(); }

void ExchangeLayer::ButtonCallback(Node* sender) {
    if (sender->getTag() == kBackTag) {
        ClickBack();
    } else if (sender->getTag() == kDollShopTag && gOpenScreen(scene_, MallLayer::New(scene_, kMallPageDoll))) {
        QuitCallback();  // the shop returns to play in its stead
    }
}

bool ExchangeLayer::ClickBack() {
    // Play gets its lock and bars back before the base class deals with the screen itself.
    scene_->getGameUI()->UpdateLock();
    gReturnToPlay(scene_->getGameUI());
    return BaseLayer::ClickBack();
}
