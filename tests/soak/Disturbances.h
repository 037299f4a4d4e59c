#pragma once

class Chance;
class SoakFixture;

/// What happens to the game from outside, at moments that it cannot choose.
class Disturbances {
public:
    explicit Disturbances(SoakFixture& game);

    void causeOne();

private:
    void visitBackground();
    void loseFocus();
    void jumpClock();
    void changeConfiguration();
    void changeService();
    void toggleConnection();
    void hearFromFriend();
    void endVideoUnasked();
    void relaunch();

    SoakFixture& m_game;
    Chance& m_chance;
};
