#pragma once

#include "objects/Collectable.h"
#include "objects/GameObject.h"
#include "objects/character/JumpCurve.h"
#include "objects/character/SheepData.h"
#include "objects/character/SheepDeath.h"
#include "objects/character/SheepHurtAnimationData.h"
#include "objects/character/SheepHurts.h"
#include "objects/character/SheepSwipeDirection.h"
#include "utils/SheepId.h"

#include <map>
#include <string>
#include <vector>

class AnimatedNode;
class LevelScene;
class Obstacle;
class PotionEffectContainer;
class TintAnimatedNode;
struct SlomoConfigData;

enum class SheepDieReason { None = 0, ObstacleHit = 1, LeftScreen = 3 };

/// The player's character in a run. A tap makes it jump; a swipe is a jump too, with a dash to a wall and back, and
/// earns a coin when it dodges something. It dies on an obstacle or by leaving the screen, unless a shield saves it.
class SheepObject : public GameObject, public Collectable {
public:
    static inline SheepObject* instance = nullptr;
    static inline SheepId lastSheepType = SheepIds::UsualSheep;
    static inline float lastAnimationSpeedRandom = 0;

    static constexpr float INNER_RADIUS = 66;
    static constexpr float OUTER_RADIUS = 90;
    /// How far from the screen's edge the character touches a wall.
    static constexpr float WALL_X = 86;
    static constexpr int NO_OBSTACLE = -1;

    // The character types.

    static std::vector<SheepData>& sheepTypes;
    static std::map<SheepId, SheepHurtAnimationData>& hurtDatas;
    static void initSheepTypes();
    static void initHurtData();
    [[nodiscard]] static TintAnimatedNode* createAnimation(const SheepData* data);
    /// Puts on the outfit chosen in the shop. Returns the layers that show a super-combo skin.
    static std::vector<int> setSkins(AnimatedNode* animation, SheepData* data, bool remember);
    [[nodiscard]] static bool layerNeedRandomLocation(SheepId id, const std::string& partName);

    /// Scales the step of the things that freeze with the character while it flies into the end animation.
    [[nodiscard]] static float slowedByDeath(float dt)
    {
        return instance ? dt * (1 - instance->deathTweenProgress) : dt;
    }
    [[nodiscard]] static float getBaseFrameDelay() { return 0.04f; }

    explicit SheepObject(SheepId id);
    ~SheepObject() override;

    void update(float dt) override;
    [[nodiscard]] SheepId getId() const { return data.id; }

    // Control.

    void onTap(float tapX, float tapY) override;
    void collect(const CollectData& sample) override;
    /// Reaches every touch on the screen.
    [[nodiscard]] float collectRadius() const override { return 1e10f; }
    void jump(bool fromTap);
    /// True when the swipe started.
    bool swipe(SheepSwipeDirection side, bool fromGesture);
    /// Whether a swipe to that side would be no mistake. With `apply`, what it dodges is made safe.
    bool swipeIsSafe(SheepSwipeDirection side, bool apply);
    [[nodiscard]] bool checkSwipe(SheepSwipeDirection side) const { return swiping && swipeSide == side; }
    /// Still in the first, fast part of a swipe.
    [[nodiscard]] bool isSwipingHard() const;
    /// Has been dropping for more than a moment.
    [[nodiscard]] bool isFalling() const;
    [[nodiscard]] float getJumpComplexityFactor() const;
    [[nodiscard]] float getAverageJumpUpTime() const;

    // Slow motion.

    void slomo(float duration, float factor, float delay);
    void unslomo();
    /// The slow motion that gives a character near the bottom a last chance, or -1 for none.
    [[nodiscard]] float getSlomoFactorDependingOnPos() const;

    // Potions.

    /// Whether the shield potion is active, or was used up less than `grace` seconds ago.
    [[nodiscard]] bool hashShield(float grace) const;
    void setShield();
    void removeShield(bool used);
    void updatePotionsEffects(float dt);

    // Hits, death and revival.

    void die(SheepDieReason reason, SheepSwipeDirection side = SheepSwipeDirection::None,
             const Obstacle* obstacle = nullptr);
    [[nodiscard]] bool isDead() const { return m_state != SheepDieReason::None; }
    [[nodiscard]] bool isDeathSlomoPending() const { return m_death.isSlomoPending(); }
    /// For the end of the frame in which it became pending.
    void playDeathSlomo() { m_death.playDeathSlomo(); }
    void revive();
    /// Without an obstacle it is a hit on the nearer wall, unless `notAtWall`. A final hit bursts a seasonal item.
    void placeHitBlood(int obstacleVariant, bool notAtWall, bool finalHit);
    [[nodiscard]] float getDamageFactor() const { return m_hurts.getDamageFactor(); }
    /// Hands over the photo of the death, once. Null when this death had none.
    [[nodiscard]] engine::Ref<engine::RenderTexture> takeRenderTexture() { return m_death.takeRenderTexture(); }
    /// A still copy of the character as it looks now, hurts and all.
    [[nodiscard]] TintAnimatedNode* getCloneAnimation() const;
    /// Hides and stills the character, unturned at the origin: its clone in the end animation stands for it now.
    void takeAnimation();

    SheepData data; ///< This run's own copy, which records the damage.
    engine::Ref<TintAnimatedNode> animation;
    JumpCurve curve;

    int jumps = 0;         ///< Includes the automatic first one and those that start swipes.
    bool canAct = true;    ///< Allows one tap a frame, and none before a tutorial's prompt.
    bool ownSlomo = false; ///< A tutorial's slow motion is running.

    bool swiping = false;
    SheepSwipeDirection swipeSide = SheepSwipeDirection::Left;
    bool purposefulSwipe = false; ///< It dodged something, or goes for the collectable.
    bool idleSwipe = false;       ///< It had nothing to dodge, or was forgiven.

    std::string deathText;                             ///< Empty while alive.
    SheepDieReason deathReason = SheepDieReason::None; ///< Of the latest death; a revive leaves it.
    float deathTweenProgress = 0;                      ///< 0 to 1 during the flight into the end animation.
    engine::Vec2 screenshotPos;

private:
    friend class SheepDeath;

    [[nodiscard]] bool mayJump(bool fromTap) const;
    void startJumpCurve();
    [[nodiscard]] float getJumpRandomFactor() const;
    [[nodiscard]] const SlomoConfigData* currentTapRow() const;
    void setTargetPosX();
    void setRandomAngularVelocity(SheepSwipeDirection side);
    void startSwipe(SheepSwipeDirection side);

    void updateTutorialSlomo();
    void followJumpCurve(float dt);
    void followSwipe(float dt);
    void hitWall();
    void earnWallHitCoins();
    void playSideHit();
    void playWallHitSound();
    void addShake(float shakeX, float shakeY);
    [[nodiscard]] float getBottomSlomo() const;

    void setState(SheepDieReason state);
    void rescueAtEdge(bool high);
    void endSwipeAndJump();

    LevelScene& m_level;
    SheepHurts m_hurts;
    SheepDeath m_death{*this};
    engine::Ref<PotionEffectContainer> m_potionEffects;
    SheepDieReason m_state = SheepDieReason::None;

    engine::Vec2 m_lastPosition;
    engine::Vec2 m_movement; ///< During the last frame.
    float m_sinceJump = 0;
    float m_fallTime = 0;
    bool m_waitingFirstJump = true;
    bool m_freeFall = true; ///< The opening drop, until the player's first tap.
    bool m_risingFromRevive = false;
    bool m_simulatingTap = false;

    float m_swipeTime = 0;
    float m_swipeStartX = 0;
    bool m_wallReached = false;
    bool m_collectSwipe = false;
    bool m_tutorialHalving = false;
    int m_lastGestureId = -1;

    int m_tutorialFreeJumps = 0;
    int m_tutorialFreeSwipes = 0;
    float m_coinCarry = 0;
    float m_shieldGraceTime = 100000;
};
