/*
 * Steps through the talks of the current level, one line per LevelStatements call. TalkNumber
 * selects the talk and DialogNumber the line to show next; each call shows that line, then
 * WorkingDialogues moves to the next line or DialoguesEnd to the next talk. BoxOff closes the box,
 * hands control back to the player or the car, and completes the level if a finished talk allowed
 * it. Start must run first, because nearly every step goes through GM.
 */
#include "story/chat_box.h"

#include <algorithm>

#include "level/game_manager.h"
#include "level/levels.h"
#include "platform/anim/animator.h"
#include "platform/core/require.h"
#include "platform/core/world.h"
#include "platform/render/character_figure.h"
#include "platform/ui/canvas.h"

void Dialogues::Describe(hs::RecordBuilder<Dialogues>& r) {
    r.field("chat", &Dialogues::chat);
    r.field("img", &Dialogues::img);
    r.field("AllowWin", &Dialogues::AllowWin);
    r.field("Me", &Dialogues::Me);
    r.field("Player", &Dialogues::Player);
    r.field("PlayerAnim", &Dialogues::PlayerAnim);
    r.field("Other", &Dialogues::Other);
    r.field("OtherPerson", &Dialogues::OtherPerson);
    r.field("OppAnim", &Dialogues::OppAnim);
}

HS_REGISTER(ChatBox, hs::Component) {
    c.field("DialogBox", &ChatBox::DialogBox);
    c.field("NextBtn", &ChatBox::NextBtn);
    c.field("D_OffBtn", &ChatBox::D_OffBtn);
    c.field("Dialogtext", &ChatBox::Dialogtext);
    c.field("DialogPhoto", &ChatBox::DialogPhoto);
    c.field("SpeakerName", &ChatBox::SpeakerName);
    c.field("Speakers", &ChatBox::Speakers);
    c.field("GM", &ChatBox::GM);
    c.field("TalkNumber", &ChatBox::TalkNumber);
    c.field("DialogNumber", &ChatBox::DialogNumber);
    c.field("InCar", &ChatBox::InCar);
    c.field("Lvl_Num", &ChatBox::Lvl_Num).entries(kLevelCount);
    c.field("levelUp", &ChatBox::levelUp);
    c.op("LevelStatements", &ChatBox::LevelStatements);
    c.op("WorkingDialogues", &ChatBox::WorkingDialogues);
    c.op("DialoguesEnd", &ChatBox::DialoguesEnd);
    c.op("BoxOff", &ChatBox::BoxOff);
}

static void PlayState(hs::Object* figure, const std::string& state) {
    // A missing figure or an empty state name means this line plays no animation; it is not an
    // error.
    if (figure && !state.empty()) hs::Require<hs::Animator>(*figure).Play(state);
}

// The figure of a person: on its object or, for a model under it, a child.
static hs::CharacterFigure* FigureOf(hs::Object& person) {
    // The object itself is tried first, then its direct children only; deeper descendants are not
    // searched.
    if (auto* f = person.GetComponent<hs::CharacterFigure>()) return f;
    for (hs::Object* child : person.children())
        if (auto* f = child->GetComponent<hs::CharacterFigure>()) return f;
    return nullptr;
}

// A speaker's mouth moves, and a standing speaker talks with their hands.
static void SetTalking(hs::Object& who, bool on) {
    // Figure and animator are each optional, so a person with only one of them still shows that
    // half of the talking.
    if (auto* f = FigureOf(who)) f->talking = on;
    if (auto* a = who.GetComponentInChildren<hs::Animator>(true)) a->SetBool("talk", on);
}

hs::Object* ChatBox::PlayerOf(const Dialogues& line) const {
    // The line's own Player takes precedence over the level's. CurrentPlayer is asked for only
    // when the level has players, and callers must accept null.
    if (line.Player) return line.Player.get();
    return GM && !GM->Player.empty() ? GM->CurrentPlayer() : nullptr;
}

void ChatBox::Talking(const Dialogues* line) {
    // The previous speakers are silenced before the new ones start, so someone who speaks in both
    // lines ends up talking. References that have become empty are skipped.
    for (auto& who : talkers_)
        if (who) SetTalking(*who, false);
    talkers_.clear();
    if (!line) return;
    // Me and Other are independent: a line with both set makes two people talk at once.
    if (line->Me)
        if (hs::Object* player = PlayerOf(*line)) talkers_.push_back(player);
    if (line->Other && line->OtherPerson) talkers_.push_back(line->OtherPerson);
    for (auto& who : talkers_) SetTalking(*who, true);
}

void ChatBox::Start() {
    TalkNumber = 0;
    // The first talk starts at index 1; DialoguesEnd sets 0 for the talks that follow it.
    DialogNumber = 1;
    GM = GameManager::Find(object().world());
}

const LevelTalk* ChatBox::CurrentTalk() const {
    // Both counters are checked for negative values before the cast to size_t, so null stands for
    // "no such talk" and the returned pointer stays valid while Lvl_Num is unchanged.
    int32_t level = GM->Level;
    if (level < 0 || size_t(level) >= Lvl_Num.size()) return nullptr;
    const auto& talks = Lvl_Num[size_t(level)].talk;
    if (TalkNumber < 0 || size_t(TalkNumber) >= talks.size()) return nullptr;
    return &talks[size_t(TalkNumber)];
}

void ChatBox::LevelStatements() {
    // Talk data out of step with the counters (no line at DialogNumber) is an
    // authoring error that normal play cannot reach: the box stays as it is.
    const LevelTalk* talk = CurrentTalk();
    if (!talk || DialogNumber < 0 || size_t(DialogNumber) >= talk->chatNum.size()) return;
    const Dialogues& line = talk->chatNum[size_t(DialogNumber)];
    int32_t lines = int32_t(talk->chatNum.size());

    // Everything shown is taken from the line before either ending below runs, because both of
    // them change DialogNumber.
    if (line.Me) PlayState(PlayerOf(line), line.PlayerAnim);
    if (line.Other) PlayState(line.OtherPerson.get(), line.OppAnim);
    Talking(&line);
    Dialogtext->text = line.chat;
    DialogPhoto->picture = line.img;
    if (SpeakerName) {
        // The speaker is recognised by the line's picture, so each picture needs its own entry in
        // Speakers. The first match gives the name, and no match blanks it.
        auto who = std::find_if(Speakers.begin(), Speakers.end(),
                                [&](const Speaker& s) { return s.img == line.img; });
        SpeakerName->text = who != Speakers.end() ? who->name : "";
    }
    // With three lines, index 1 is below 2, so the Next button shows and the counter becomes 2;
    // the next call shows index 2 as the last line and ends the talk.
    if (DialogNumber < lines - 1)
        WorkingDialogues();
    else
        DialoguesEnd();
}

void ChatBox::WorkingDialogues() {
    GM->GuiOff();
    GM->CharacterControlsOff();
    DialogBox->SetActive(true);
    NextBtn->SetActive(true);
    D_OffBtn->SetActive(false);
    // Moves on only after the current line is on screen, so the next LevelStatements call finds
    // its line ready.
    ++DialogNumber;
}

void ChatBox::DialoguesEnd() {
    GM->GuiOff();
    DialogBox->SetActive(true);
    NextBtn->SetActive(false);
    D_OffBtn->SetActive(true);
    // Looked up again because this is also a bound operation and may be called without
    // LevelStatements' checks.
    const LevelTalk* talk = CurrentTalk();
    if (!talk) throw hs::MissingReference("no talk at the dialogue box's talk counter");
    // Read before the counters move, while they still point at the last line shown. The win is
    // only noted here; BoxOff acts on it, so the player can read the line first.
    if (talk->chatNum.at(size_t(DialogNumber)).AllowWin) levelUp = true;
    ++TalkNumber;
    DialogNumber = 0;
}

void ChatBox::BoxOff() {
    // A null line silences the last speakers and starts no new ones.
    Talking(nullptr);
    DialogBox->SetActive(false);
    GM->CharacterControls();
    // In the car the character controls just restored are switched off again and the car's canvas
    // is shown instead. InCar is used up by this, so a later close counts as on foot unless it is
    // set again.
    if (InCar) {
        InCar = false;
        GM->CharacterControlsOff();
        GM->CarControlsCanvas->SetEnabled(true);
    } else {
        GM->GuiOn();
    }
    // Comes after both branches above because it has to undo what they switched on, whether that
    // was the general interface or the car controls.
    if (levelUp) {
        GM->LevelComplete();
        GM->CharacterControlsOff();
        GM->GuiOff();
        GM->CarControlsCanvas->SetEnabled(false);
    }
    // Disables this component, not the box object, which was hidden above; nothing in this class
    // enables it again.
    SetEnabled(false);
}
