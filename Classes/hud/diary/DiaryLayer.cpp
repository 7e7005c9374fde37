/*
 * Shows the diary as pages, one per day, and opens the treasure game for a day that earned five
 * stars. The saved keys and records are read in parallel, so one index means the same day in both,
 * in the pager and in OpenBox. Stars are worked out from DiaryDay's gold whenever they are needed.
 * ButtonCallback serves the close button and the boxes and tells them apart by tag.
 */
#include "hud/diary/DiaryLayer.h"

#include <algorithm>

#include "core/DiaryFormat.h"
#include "hud/GameUI.h"
#include "hud/Motions.h"
#include "hud/Pieces.h"
#include "hud/PlayFlow.h"
#include "hud/cards/OpenBoxLayer.h"
#include "hud/diary/DiaryDay.h"
#include "mirel/MRJson.h"
#include "widgets/Grid.h"
#include "widgets/PopupLayer.h"

namespace {

constexpr int kPagerLead = 3;
constexpr int kButtonLead = 4;
// Ascending gold limits, one per star; a day's stars are the limits it reaches. 4000 gold passes
// 450, 1440 and 3750 and so earns three.
constexpr int kGoldOfStars[] = {450, 1440, 3750, 6250, DiaryDay::kFiveStarGold};
constexpr int kMostStars = std::size(kGoldOfStars);

}  // namespace

DiaryLayer* DiaryLayer::New(GameUI* hud, GameLayer* scene) {
    return Open(Create<DiaryLayer>(), kKeepPrevious, hud, scene);
}

bool DiaryLayer::Init(GameUI* hud, GameLayer* scene) {
    Player().setInOtherLayer(true);
    BaseLayer::Init(kMask, kSwallowTouches, kDesignSized);
    hud_ = hud;
    scene_ = scene;
    // Goes through the whole diary once to find the gold of the best day.
    for (const MRJson* record : gStatic->getDiaryDatas()->Elements())
        bestGold_ = std::max(bestGold_, DiaryDay(record).gold);
    AddPager();

    if (Button* close = FrameButton("diary_close.png", "diary_close_down.png", getTouchProity() - kButtonLead, this,
                                    &DiaryLayer::ButtonCallback)) {
        const Grid grid(close, {111, 178});
        close->setTouchRect({grid.FromTop(9, 130), grid.Box(68, 68)});
        Put(this, close, {getWidth() - 1.5f * close->getWidth(), getHeight()}, kTopLeft, 1, kCloseTag);
    }
    Put(this, Frame(Localized("diary_header")), {getWidth() / 2, getHeight() + getHeight() * 15 / 320}, kTopCentre);
    return true;
}

void DiaryLayer::AddPager() {
    const std::vector<std::string> keys = gStatic->getDiaryKeys()->ConvertToStringVector();
    pager_ = PageThreeView::New(gWindowInDesignUnits(), getTouchProity() - kPagerLead);
    pager_->setCellSize(gWindowInDesignUnits());
    pager_->setCellNum(keys.size());
    pager_->setDataSource(this);
    pager_->Load();

    // A day that is not found lies beyond the end, for which the pager shows its last page.
    const auto today = std::find(keys.begin(), keys.end(), gTimeToString(gStatic->getTodayTime()));
    pager_->NavigateCellByIdx(today - keys.begin(), false);
    Put(this, pager_, getCentre() - Point{0, 15});
}

PageThreeCell* DiaryLayer::CellAtIndex(PageThreeCell* cell, unsigned index) {
    // A cell that is passed in comes back as it is; content is built only when there is none.
    if (cell) return cell;

    const MRJson* key = gStatic->getDiaryKeys()->Get(static_cast<int>(index));
    return MakeDirayContent(gStatic->getDiaryDatas()->Get(static_cast<int>(index)), key ? key->GetString() : "");
}

int DiaryLayer::GoldAmountToStar(int gold) {
    return static_cast<int>(
        std::count_if(kGoldOfStars, kGoldOfStars + kMostStars, [gold](int needed) { return gold >= needed; }));
}

Node* DiaryLayer::NewBox(const DiaryDay& day) {
    constexpr char kClosed[] = "Diary_Box_Closed_5.png";
    constexpr char kOpened[] = "Diary_Box_Opened_5.png";

    // A box is in one of three states: opened, locked for want of stars, or waiting to be opened.
    // An opened box never counts as locked, whatever its gold.
    const bool locked = !day.boxOpened && GoldAmountToStar(day.gold) < kMostStars;
    const bool waiting = !day.boxOpened && !locked;
    Button* box = FrameButton(day.boxOpened ? kOpened : kClosed, waiting ? kOpened : "", getTouchProity() - kButtonLead,
                              this, &DiaryLayer::ButtonCallback);
    // Without the picture an empty node stands in, so the result is not null.
    if (!box) return Node::New();

    box->setTag(locked ? kLockedBoxTag : kFiveStarBoxTag);
    // An opened box shares its tag with a waiting one, and being disabled is what keeps it from
    // being touched.
    box->setEnable(!day.boxOpened);
    if (waiting) CentrePicture(box)->Run(gRocking());
    return box;
}

void DiaryLayer::ButtonCallback(Button* sender) {
    switch (sender->getTag()) {
        case kCloseTag: ClickBack(); break;
        case kFiveStarBoxTag: OpenBox(sender); break;
        // What remains is the locked box, which only brings up a message.
        default: gOpenScreen(getParent(), PopupLayer::New(Text(PopupLayer::kLeastFive), true, true, nullptr)); break;
    }
}

bool DiaryLayer::ClickBack() {
    QuitCallback();
    gReturnToPlay(hud_);
    return true;
}

void DiaryLayer::OpenBox(Button* button) {
    // The record may be null; it then reads as a blank day without stars, and the test below
    // returns before the record is written to.
    MRJson* record = gStatic->getDiaryDatas()->Get(pager_->getPageIndex());
    const DiaryDay day(record);
    // While a page slides away its box can still be touched, but the pager is at another day by then.
    if (day.boxOpened || GoldAmountToStar(day.gold) < kMostStars) return;

    // Passing false for `inOtherLayer` leaves it to the card game to clear the player's flag when
    // it ends. If it does not open, the day stays unmarked and the box can be tried again.
    if (!gOpenScreen(getParent(), OpenBoxLayer::New(button->getPosition(), OpenBoxLayer::kDiaryBoxId, scene_,
                                                    button->getContentSize(), false, kOpenBoxTreasure))) {
        return;
    }
    // Set in time for the cards, which are not built until the box has finished moving; they read
    // it to leave their gold unmultiplied.
    Player().setIsFromDiary(true);
    // Marks the day as opened in the diary's own record, so a box built from it later shows as
    // opened.
    record->SetNumber(diary::kBoxOpened, 1);
    button->setEnable(false);
    button->hideNormalBtn();

    hud_->PlayDiaryAction(false);
    hud_->ShowBar();
    // Quits directly and not through ClickBack, which would also call gReturnToPlay while the card
    // game is starting.
    QuitCallback();
}
