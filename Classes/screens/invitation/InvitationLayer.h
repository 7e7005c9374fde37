#pragma once

#include <string>

#include "core/BaseLayer.h"
#include "mirel/Placement.h"
#include "widgets/Button.h"

class GameUI;

/// What the three invitation screens share: their folder of pictures, their kind of button and their complaints. No
/// piece is ever null, so that a layout may measure it and build on it.
class InvitationLayer : public BaseLayer {
public:
    /// Each of the screen's buttons calls this; the tag tells which.
    virtual void ButtonCallBack(Node* button) = 0;

protected:
    static constexpr int kZ = 10;

    /// The buttons' touch priority is `buttonLead` below the screen's.
    explicit InvitationLayer(int buttonLead) : buttonLead_(buttonLead) {}

    /// Dims the scene.
    void InitScreen(GameUI* hud);
    /// After the panel, which may reach under it.
    void AddBackButton(int tag);
    GameUI* getGameUI() const { return gameUI_; }
    /// Opens a popup in the fishing scene, where it outlives this screen.
    void OpenPopup(Node* popup) const;

    template <class T>
    static T* Add(Node* parent, T* child, Point position, int anchorCode = kCentre, int tag = 0) {
        return Put(parent, child, position, anchorCode, kZ, tag);
    }
    /// The picture "<stem>.png" of the screens' folder.
    static Node* Art(const std::string& stem);
    /// The localised text of `key`.
    static Node* Caption(const std::string& key, float size, Color color = kWhite);
    /// Green digits, `scale` times as large as a line of small print.
    static Node* CostDigits(const std::string& digits, float scale);
    static Node* NewSpinner(float scale);
    /// From "<stem>_normal.png" and "<stem>_down.png".
    Button* NewButton(const std::string& stem);
    Button* NewButton(Node* normal, Node* pressed = nullptr);

    /// Shows the localised text of `key` in a message box.
    static void Complain(const std::string& key);
    /// False, and logged, for a null response.
    static bool IsPresent(const AsyncHttpResponse* response);

private:
    int buttonLead_;
    GameUI* gameUI_ = nullptr;
};
