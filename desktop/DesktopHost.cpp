/*
 * Answers the text commands that the game sends to its platform. Call wraps the argument in
 * Arguments and looks the command up in kQuestions, whose functions return an answer, then in
 * kServices, whose functions only act, and then among the purchases and the redeem code, which
 * need a dialog. Dialogs are queued in dialogs_ and shown later by the frame loop. A confirmed
 * purchase travels back to the game as a command through HSStatic::CallMainThread.
 */
#include "DesktopHost.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <random>

#include "BuildSettings.h"
#include "base/Log.h"
#include "core/HSStatic.h"
#include "mirel/MRJson.h"
#include "platform/Audio.h"
#include "platform/Files.h"
#include "render/Font.h"

using mirel::MRJson;

namespace desktop {
namespace {

/// The game gives a gift whenever this number grows.
constexpr char kVersionCode[] = "1";
/// The game sets the effect volume from 0 to 100 and reads it back from 0 to 10.
constexpr float kFullVolumeSet = 100;
constexpr float kFullVolumeRead = 10;

/// The elements of a command's JSON array; those that are not there read as nothing.
class Arguments {
public:
    // Keeps a reference, so the text must outlive this object; in Call it is the caller's
    // argument, which does.
    explicit Arguments(const std::string& text) : text_(text) {}

    const std::string& Whole() const { return text_; }
    std::string Text(int index) const { return At(index) ? At(index)->GetString() : ""; }
    int Number(int index) const { return At(index) ? At(index)->GetInt32() : 0; }

private:
    // A null from here, as when the text does not decode, becomes an empty string in Text and 0 in
    // Number.
    const MRJson* At(int index) const {
        const MRJson* json = MRJson::Decode(text_);
        return json ? json->Get(index) : nullptr;
    }

    const std::string& text_;
};

// Keeps the id in a file so that later runs give the same one. If the file cannot be written the
// new id is still returned, but the next call will make another.
std::string DeviceId() {
    const std::string path = files::getWritablePath() + "device-id";
    std::string id;
    // Reading fails for a missing or blank file and leaves id empty, so the digits below are
    // appended to nothing.
    if (std::ifstream(path) >> id) return id;

    constexpr int kDigits = 32;
    std::random_device entropy;
    for (int i = 0; i < kDigits; ++i) id += "0123456789abcdef"[entropy() % 16];
    // std::endl flushes inside the condition, so that a full disk is noticed here and not missed
    // in the destructor.
    if (!(std::ofstream(path) << id << std::endl)) LogWarning("Cannot keep the device id in %s", path.c_str());
    return id;
}

// An unknown key gives an empty string.
std::string SystemInfo(const std::string& key) {
    utsname system{};
    uname(&system);
    if (key == "device_id") return DeviceId();
    if (key == "version_name") return build_settings::kVersion;
    if (key == "package_name") return "com.wrenhollow.haulshoal";
    if (key == "channel") return "desktop";
    if (key == "system_version") return std::string(system.sysname) + ' ' + system.release;
    if (key == "model") return system.machine;
    return {};
}

// Element 0 is the text, 1 and 2 pick the font and 3 is the limit given to Wrap. The height is
// rounded to a whole number, so 41.5 is answered as "42"; without a font the answer is empty.
std::string TextHeight(const Arguments& arguments) {
    const Font* font = Font::Find(arguments.Text(2), static_cast<float>(arguments.Number(1)));
    if (!font) return {};
    const Size size = font->Measure(font->Wrap(arguments.Text(0), static_cast<float>(arguments.Number(3))));
    return std::to_string(std::lround(size.height));
}

void MakeFolder(const Arguments& arguments) {
    // Passing an error code keeps create_directories from throwing on a file system error.
    std::error_code ignored;  // the game looks for itself
    std::filesystem::create_directories(arguments.Text(0), ignored);
}

/// The game switches music and sound on or off together by the answer, just after it has read its settings.
bool WantsSound() { return !gStatic || gStatic->getMusic() || gStatic->getSound(); }

using Args = const Arguments&;

// Answers are text, numbers included: an effect volume of 0.5 is answered as "5.000000".
const std::map<std::string, std::string (*)(Args)> kQuestions = {
    {"CheckCurrentVersion", [](Args) -> std::string { return kVersionCode; }},
    {"CheckGameUpdate", [](Args) -> std::string { return "desktop"; }},
    {"CheckYDSoundSet", [](Args) -> std::string { return WantsSound() ? "On" : "Off"; }},
    {"GetDeviceId", [](Args) { return DeviceId(); }},
    {"GetEffectVolume", [](Args) { return std::to_string(audio::getEffectVolume() * kFullVolumeRead); }},
    {"GetInfoHeight", TextHeight},
    {"GetModel", [](Args) { return SystemInfo("model"); }},
    {"GetSDCardPath", [](Args) -> std::string { return "no sd card"; }},
    {"GetSystemInfo", [](Args args) { return SystemInfo(args.Text(0)); }},
    {"IsConnectNet", [](Args) -> std::string { return "true"; }},
};

// CopyText takes the argument as it stands, not as JSON. SetEffectVolume turns 50 into 0.5.
const std::map<std::string, void (*)(Args)> kServices = {
    {"CopyText", [](Args args) { SDL_SetClipboardText(args.Whole().c_str()); }},
    {"MKDir", MakeFolder},
    {"PlayEffect", [](Args args) { audio::PlayEffect(args.Text(2), args.Number(1) != 0, args.Number(0)); }},
    {"PreloadEffect", [](Args args) { audio::PreloadEffect(args.Text(0)); }},
    {"SetEffectVolume", [](Args args) { audio::SetEffectVolume(static_cast<float>(args.Number(0)) / kFullVolumeSet); }},
};

}  // namespace

std::string DesktopHost::Call(const std::string& command, const std::string& argument) {
    const Arguments arguments(argument);
    if (const auto question = kQuestions.find(command); question != kQuestions.end()) {
        return question->second(arguments);
    }
    if (const auto service = kServices.find(command); service != kServices.end()) {
        service->second(arguments);
    } else if (command == "BuyCash") {
        // The amount goes through a number, so "[500]" offers "500 cash" and sends "[500]" back,
        // while an unreadable amount becomes 0.
        const std::string amount = std::to_string(arguments.Number(0));
        OfferPurchase(amount + " cash", "SMSAddCash", '[' + amount + ']');
    } else if (command == "BuyAddon") {
        OfferPurchase("the pack of gold and cash", "BuyAddonCallback", "");
    } else if (command == "BuyGold") {
        OfferPurchase("the gold", "AddGold", "");
    } else if (command == "RequestRedeem") {
        ShowMessage("Redeem code", "No service for redeem codes is connected.");
    } else {
        LogInfo("Host command %s %s", command.c_str(), argument.c_str());
    }
    return {};
}

void DesktopHost::OfferPurchase(const std::string& goods, const std::string& command, const std::string& argument) {
    // The lambda copies both strings, because it runs when the dialog is answered, long after the
    // caller's references may have gone.
    dialogs_.push_back({"Purchase", "Take " + goods + "?\nThere is no payment service: nothing is charged.",
                        [command, argument] { HSStatic::CallMainThread(command, argument); }});
}

// Leaving onYes empty is what makes this a notice with a single button.
void DesktopHost::ShowMessage(const std::string& title, const std::string& text) { dialogs_.push_back({title, text}); }

void DesktopHost::ShowKeyboard(bool shown) { shown ? SDL_StartTextInput() : SDL_StopTextInput(); }

}  // namespace desktop
