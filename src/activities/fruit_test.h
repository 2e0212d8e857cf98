#pragma once
// The four-question test: each question is a number sign and a sheet of
// answer buttons. A right answer hides the question, shows a word of praise
// and moves on 2 s later; a wrong one fails the level at once. Four right
// answers win the level. The object stays inactive until its level needs it
// and starts the test when first activated.
#include <vector>

#include "platform/core/registry.h"
#include "platform/ui/label.h"

class GameManager;

class FruitTest : public hs::Component {
    HS_COMPONENT(FruitTest)
public:
    std::vector<hs::Ref<hs::Object>> TestNumber;  // the question number signs
    std::vector<hs::Ref<hs::Object>> TestSheet;   // the answer sheets
    hs::Ref<hs::Object> Sheetobj;                 // the sheet holder
    hs::Ref<hs::Label> Right;                     // the praise line
    hs::Ref<hs::Label> Wrong;                     // the wrong-answer line
    int32_t count = 0;                            // the current question
    hs::Ref<GameManager> GM;

    void Start() override;
    void TestAnswers(bool correct);  // bound to the answer buttons
    void NextQuestion();
    void WrongAnswer();

private:
    void ShowQuestion();
};
