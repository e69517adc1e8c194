#pragma once
// Base of the three bosses: its hit points, how it is hit (the red flash, the collision square, what a touch
// of the heroine does to it), its shows and its death. Each boss adds its pictures, its moves and its
// numbers; the boss stages of the run decide when a show comes and what a death leads to, and hand each boss
// the handlers its shows and death call (BossCues.h).

#include "actors/BossCues.h"
#include "actors/MonsterSprite.h"
#include "engine/core/Action.h"
#include "engine/core/Geometry.h"

class BossSprite : public MonsterSprite {
public:
    // What a touch of the heroine outside a super form does; a super form always strikes a boss for 2.
    struct Contact {
        bool feelsOnlySuperForms; // any other touch neither hurts her nor flashes the boss
        bool hurtsHerRunning;     // running into it costs her a hurt instead of striking it
        int damageFromTheAir;     // what a touch from a jump takes
    };
    static constexpr int SUPER_FORM_DAMAGE = 2;

    int getHp() const { return _hp; }
    void setHp(int hp) { _hp = hp; }
    int getTotalHp() const { return _totalHp; }
    void setTotalHp(int hp) { _totalHp = hp; }
    // Lowers the hit points; the boss is beaten below 1.
    void beAttacked(int damage);
    bool isBeaten() const { return _hp < 1; }
    const Contact& getContact() const { return _contact; }
    // The square it is hit through, 100 x 100 in its parent's space whatever its picture's size or scale:
    // centred on its position unless a boss says otherwise.
    virtual eng::Rect getCollisionRect();
    // The hit flash: red for 0.2 s.
    void flash();
    void changeColor(eng::Node* node);
    void reverseColor(eng::Node* node);

    // The handlers its shows and its death call; the one who hands them over outlives the boss's actions.
    void setCues(const BossCues& cues) { _cues = cues; }
    // The extras of its first show, once it is on the run's layer.
    virtual void enter() {}
    // One show, ending in the cue showEnded.
    virtual void attack() = 0;
    // Its death: everything it ran stops, it takes its death pose, the cue beaten lets the run celebrate
    // it, and its last move ends in the cue deathMoveEnded.
    void die();

protected:
    BossSprite(int hp, const Contact& contact) : _hp(hp), _totalHp(hp), _contact(contact) {}
    ~BossSprite() override = default;

    const BossCues& cues() const { return _cues; }
    virtual void poseForDeath() {}
    // How it leaves the screen once beaten.
    virtual eng::FiniteTimeAction* deathMove() = 0;

private:
    int _hp;
    int _totalHp;
    Contact _contact;
    BossCues _cues;
};
