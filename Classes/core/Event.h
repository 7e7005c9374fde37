#pragma once

#include <string>
#include <utility>

#include "Prelude.h"

enum EventType : int {
    kEventLevelUp,
    kEventDollChanged,  ///< int: the doll
    kEventGoldChanged,
    kEventHideBar,
    kEventShowBar,
    kEventAnnouncementReady,  ///< object: the announcement
    kEventCashChanged,
    kEventSensorGravity,     ///< object: the host's JSON, if it parsed
    kEventToolChanged,       ///< int: the collect item
    kEventGameStateChanged,  ///< int: the new `GameStateType`
    kEventEnterBackground,
    kEventEnterForeground,
    kEventPrintScreenOpened,
    kEventPrintScreenClosed,
    kEventExchangeInit,  ///< int: the recipe
    kEventUpdateResult,  ///< object: [code, message, url], if it parsed
    kEventShowAdsOk,
    kEventAddAward,  ///< object: [kind, count, message]; the award is already credited
    kEventInvitationClosed,
    kEventInvitationOpened,
    kEventSwitchLoaded,
    kEventTorpedoReady,
    kEventJumpPage,     ///< object: the host's JSON, if it parsed
    kEventSMSAddCash,   ///< int: cash for the listener to credit
    kEventAddFreeCash,  ///< int: cash for the listener to credit
    kEventStartGame,
    kEventAnnouncementDone,
    kEventAddGold,  ///< int: gold for the listener to credit
};

/// One message on the event bus. It does not own its object: the poster keeps that alive while it posts.
class Event : public Object {
public:
    Event(EventType type, int intValue, std::string strValue, Object* objValue)
        : type_(type), intValue_(intValue), strValue_(std::move(strValue)), objValue_(objValue) {}

    static Event* New(EventType type, int intValue = 0, std::string strValue = {}, Object* objValue = nullptr) {
        return Create<Event>(type, intValue, std::move(strValue), objValue);
    }

    EventType getType() const { return type_; }
    int getIntValue() const { return intValue_; }
    const std::string& getStrValue() const { return strValue_; }
    Object* getObjValue() const { return objValue_; }

private:
    EventType type_;
    int intValue_;
    std::string strValue_;
    Object* objValue_;
};
