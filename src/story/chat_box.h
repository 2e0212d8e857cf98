#pragma once
// The dialogue box: plays a level's authored talks one line at a time, with
// the speaker's portrait and name, a Next button while more lines follow and a close
// button on the last line. It sits on the GameManager's References object.
// GameManager::StartOk opens the talk of levels 3, 6 and 10; chore triggers
// and the Next button call LevelStatements too. While a talk is on screen the
// play-mode interface (and, for talks of two lines or more, the walking
// controls) is hidden; closing gives control back or, after a winning last
// line, completes the level. The people who speak a line move their mouths
// while it is on screen, and talk with their hands ("talk") while standing.
#include <string>
#include <vector>

#include "platform/core/registry.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/picture.h"

class GameManager;

// One line of a talk.
struct Dialogues {
    std::string chat;
    const hs::Picture* img = nullptr;  // the portrait shown with the line
    bool AllowWin = false;             // counts on a talk's last line only
    bool Me = false;                   // the father speaks the line
    hs::Ref<hs::Object> Player;  // his figure (carries an Animator); empty: the player's character
    std::string PlayerAnim;      // a state to play as the line shows; empty: none
    bool Other = false;          // another person speaks the line
    hs::Ref<hs::Object> OtherPerson;  // carries an Animator
    std::string OppAnim;              // as PlayerAnim
    static void Describe(hs::RecordBuilder<Dialogues>& r);
};

// Who a portrait shows, for the name over the line.
struct Speaker {
    const hs::Picture* img = nullptr;
    std::string name;
    static void Describe(hs::RecordBuilder<Speaker>& r) {
        r.field("img", &Speaker::img);
        r.field("name", &Speaker::name);
    }
};

// A talk: its lines in order.
struct LevelTalk {
    std::vector<Dialogues> chatNum;
    static void Describe(hs::RecordBuilder<LevelTalk>& r) {
        r.field("chatNum", &LevelTalk::chatNum);
    }
};

// A level's talks in the order they are played.
struct LevelNumber {
    std::vector<LevelTalk> talk;
    static void Describe(hs::RecordBuilder<LevelNumber>& r) { r.field("talk", &LevelNumber::talk); }
};

class ChatBox : public hs::Component {
    HS_COMPONENT(ChatBox)
public:
    hs::Ref<hs::Object> DialogBox;
    hs::Ref<hs::Object> NextBtn;
    hs::Ref<hs::Object> D_OffBtn;
    hs::Ref<hs::Label> Dialogtext;
    hs::Ref<hs::Image> DialogPhoto;
    hs::Ref<hs::Label> SpeakerName;  // the name of the portrait's speaker, from `Speakers`
    std::vector<Speaker> Speakers;
    hs::Ref<GameManager> GM;
    int32_t TalkNumber = 0;            // current talk within the level's talks
    int32_t DialogNumber = 0;          // line the next LevelStatements shows
    bool InCar = false;                // the next close returns to the driving controls
    std::vector<LevelNumber> Lvl_Num;  // per level
    bool levelUp = false;              // a talk ended on a winning line

    // Runs after the call that first enabled the box: for the opening talk
    // that is after its first line, which it leaves at talk 0, line 1.
    void Start() override;
    void LevelStatements();
    void WorkingDialogues();
    void DialoguesEnd();
    void BoxOff();

private:
    // The current talk, or nullptr when the level has no talk at TalkNumber.
    const LevelTalk* CurrentTalk() const;
    // The people of the line on screen talk; the last line's stop.
    void Talking(const Dialogues* line);
    // Who speaks a line flagged Me: nullptr when there is nobody to animate.
    hs::Object* PlayerOf(const Dialogues& line) const;

    std::vector<hs::Ref<hs::Object>> talkers_;
};
