// The steps that every screen takes which sells something for cash.
#pragma once

#include <cstdint>
#include <functional>

#include "Prelude.h"

class GameLayer;
class MallItem;
class MallLayer;

/// What `count` of the offer cost in cash.
std::int64_t gPriceOf(const MallItem& offer, int count);

/// Takes `price` from the player's cash. False, with nothing taken, when that is not enough.
bool gPayCash(std::int64_t price);

/// Says "not enough cash" above `screen`, which is kept alive until OK has called `onOk` or the message has closed.
void gShowLackOfCash(Node* screen, std::function<void()> onOk);

/// Opens a shop on its cash page, above everything.
MallLayer* gOpenCashPage(GameLayer* scene);

/// Tells the host's analytics, by `command`, that `count` of the offer were bought or used.
void gReportOffer(const char* command, const MallItem& offer, int count);
