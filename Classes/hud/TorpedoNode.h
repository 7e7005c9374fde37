#pragma once

#include "Prelude.h"
#include "data/SceneData.h"
#include "nodes/Node.h"
#include "widgets/PooledParticle.h"

/// The torpedo gauge of one multiplier: a dial whose red half fills for the first torpedo and whose blue half fills
/// for the second. A charge raises a target at once, and the needle creeps after it.
class TorpedoNode : public Node {
public:
    /// The values of `SceneData::getTorpedoExsit`.
    enum Ready { kNoneReady = 1, kFirstReady = 2, kSecondReady = 3, kBothReady = 4 };
    /// The values of `SceneData::getPowState`.
    enum Charging { kChargingRed = 1, kChargingBlue = 2 };

    explicit TorpedoNode(ScoreTimes times) : times_(times) {}

    static TorpedoNode* New(ScoreTimes times);
    /// Builds the dial from the saved charge.
    bool Init();

    virtual ScoreTimes getState() const { return times_; }

    /// `power` has been added to the charge.
    void UpdateProgress(double power);
    /// A torpedo has become ready: a gauge whose charge is full shows so at once.
    void EventCallback(Object* event);
    void SetPowerBlue();
    /// Back to the red half, which takes over the blue half's filling.
    void SetPowRed();
    /// Empties the half that is charging.
    void Reset();

    /// Where the ready button with this tag lies on the gauge.
    Point getReadyPlace(int tag) const;
    static Node* NewTorpedoPicture(int tag);
    /// The launcher that holds the torpedo of the ready button with this tag.
    Node* CreateTorpedoFire(int tag);
    /// The ring that turns behind the launcher.
    static Node* CreateTorpedoBack();
    void RemoveParticle();

private:
    /// One half of the dial. Its percentage starts at `empty`.
    struct Half {
        RadialTimer* timer = nullptr;
        Node* needle = nullptr;
        double empty = 0;

        double getPercentage() const;
        void Show(double percentage) const;
    };

    static constexpr double kSlowestFill = 0.014;

    bool AddHalf(Half& half, int tag, float rotation);
    bool isChargingRed() const;
    const Half& getChargingHalf() const;
    void ProgressEffectTimer();
    void TakeLightningOff();
    void NewParticle();
    static Sprite* NewLightning();

    ScoreTimes times_;
    Half red_;
    Half blue_{.empty = 50};
    double total_ = 0;
    double powerPerPercent_ = 1;
    double target_ = 0;
    double fillSpeed_ = kSlowestFill;  ///< percent per tick
    Retained<Sprite> lightning_;
    PooledParticle particle_;
};
