// The settings file, and saving and loading as a whole.

#include "base/Clock.h"
#include "core/HSStatic.h"
#include "core/HostMailbox.h"
#include "core/SavedFile.h"
#include "data/SceneData.h"

namespace {

constexpr SavedFile kFile{"hsstatic.dat"};

/// The order lists are saved as JSON text inside the JSON. One that does not parse is empty.
MRJson* ReadList(const MRJson& file, const char* key) {
    const MRJson* text = SavedMember(file, key, kMRJsonString);
    MRJson* list = text ? MRJson::Decode(text->GetString()) : nullptr;
    // The result is never null: a missing text and JSON that is not an array also give a new,
    // empty list.
    return list && list->isArray() ? list : MRJson::NewArray();
}

}  // namespace

void HSStatic::SaveData() {
    if (myData_) myData_->Encode();
    SaveSetting();
    SaveDiary();
}

void HSStatic::ImportData() {
    // The diary comes last because LoadDiary calls SaveData when it starts a new diary. If it came
    // first, that save would write player data and settings before they had been loaded.
    if (myData_) myData_->Decode();
    ImportSetting();
    LoadDiary();
}

void HSStatic::SaveSetting() {
    // Zero means not yet set, so the time of the first save stays for good.
    if (settings_.firstLoginGame == 0) settings_.firstLoginGame = NowMs();

    MRJson* file = MRJson::NewObject();
    file->SetNumber("music", settings_.music);
    file->SetNumber("sound", settings_.sound);
    file->SetNumber("first_game", 1);  // 1 says that the first game is over
    file->SetNumber("promotion_award", std::trunc(settings_.promotionAward.get()));
    file->SetNumber("first_login_time", static_cast<double>(settings_.firstLoginGame));
    // An empty list is left out, and ReadList turns the missing key back into an empty list.
    if (settings_.smsOrders->Size() > 0) file->SetString("SMSOrder", settings_.smsOrders->ToString());
    file->SetString("OrderInfo", settings_.orderInfos->ToString());
    kFile.Write(*file);
}

void HSStatic::ImportSetting() {
    // On a first start the members keep their defaults. The file written here already says that
    // the first game is over, so the next start reads firstGame as false.
    if (!kFile.Exists()) return SaveSetting();
    const MRJson* file = kFile.Read("HSStatic::ImportSetting():data is null", "HSStatic::ImportSetting():json is null");
    // Read has moved the damaged file aside, and the settings stay as they are.
    if (!file) return;

    const auto number = [file](const char* key) { return SavedMember(*file, key, kMRJsonNumber); };
    // A key that is missing or of the wrong kind leaves its setting unchanged; this holds for the
    // numbers below too.
    if (const MRJson* music = number("music")) settings_.music = music->GetInt() == 1;
    if (const MRJson* sound = number("sound")) settings_.sound = sound->GetInt() == 1;
    if (const MRJson* played = number("first_game")) settings_.firstGame = played->GetInt() == 0;
    if (const MRJson* time = number("first_login_time")) settings_.firstLoginGame = time->GetInt64();
    if (const MRJson* award = number("promotion_award")) {
        settings_.promotionAward.set(static_cast<float>(award->GetInt32()));
    }
    setOrderInfos(ReadList(*file, "OrderInfo"));
    settings_.smsOrders = ReadList(*file, "SMSOrder");
}

void HSStatic::setOrderInfos(MRJson* orders) {
    settings_.orderInfos = orders;
    // The mailbox copy must follow each change of the list, because CallMainThread answers the
    // host from it.
    HostMailbox::Get().setOrderInfo(orders->ToString());
}

void HSStatic::AddPromotionAward(int amount) {
    settings_.promotionAward.set(settings_.promotionAward.get() + static_cast<float>(amount));
    SaveSetting();
}
