/*
 * Walks through the panels with QuestionNo as the single record of the position. Showing is always
 * delayed: AskQuestion brings up the current panel, while TheText, TheArrow and TheButton form a
 * chain in which each link schedules the next. The two navigation methods hide the current panel
 * before changing QuestionNo, because the hiding looks the panel up by that number.
 */
#include "activities/prepare_test.h"

#include "level/game_manager.h"

using namespace hs;

HS_REGISTER(PrepareTest, Component) {
    c.field("Question", &PrepareTest::Question);
    c.field("ClickToGo", &PrepareTest::ClickToGo);
    c.field("QuestionNo", &PrepareTest::QuestionNo);
    c.field("GM", &PrepareTest::GM);
    c.op("NextQuestion", &PrepareTest::NextQuestion);
    c.op("AllQuestionsAgain", &PrepareTest::AllQuestionsAgain);
    c.op("ReadyForTest", &PrepareTest::ReadyForTest);
    c.op("AskQuestion", &PrepareTest::AskQuestion);
    c.op("TheText", &PrepareTest::TheText);
    c.op("TheArrow", &PrepareTest::TheArrow);
    c.op("TheButton", &PrepareTest::TheButton);
}

// Positions in ClickToGo, which therefore needs at least three entries in this order.
enum Prompt { kText, kArrow, kButton };

void PrepareTest::Start() {
    GM = GameManager::Find(object().world());
    GM->MainCamera->SetActive(false);
    Invoke(&PrepareTest::AskQuestion, 1);
    // Counted from Start, the panel shows at 1 s, the text at 2 s, the arrow at 2.5 s and the
    // button at 3 s.
    Invoke(&PrepareTest::TheText, 2);
}

// The size is made signed before 1 is taken off, so an empty list gives -1 instead of wrapping
// round to a huge number.
bool PrepareTest::OnLastPanel() const { return QuestionNo >= int32_t(Question.size()) - 1; }

void PrepareTest::AskQuestion() { Question.at(size_t(QuestionNo))->SetActive(true); }

void PrepareTest::TheText() {
    ClickToGo.at(kText)->SetActive(true);
    Invoke(&PrepareTest::TheArrow, 0.5);
}

void PrepareTest::TheArrow() {
    ClickToGo.at(kArrow)->SetActive(true);
    Invoke(&PrepareTest::TheButton, 0.5);
}

void PrepareTest::TheButton() { ClickToGo.at(kButton)->SetActive(true); }

void PrepareTest::HidePrompt() {
    ClickToGo.at(kText)->SetActive(false);
    ClickToGo.at(kArrow)->SetActive(false);
    ClickToGo.at(kButton)->SetActive(false);
}

void PrepareTest::NextQuestion() {
    Question.at(size_t(QuestionNo))->SetActive(false);
    if (!OnLastPanel()) ++QuestionNo;
    Invoke(&PrepareTest::AskQuestion, 1);
    // Tests the number already moved on: with 4 panels, going from 2 to 3 shows the last panel and
    // schedules no prompt for it.
    if (!OnLastPanel()) Invoke(&PrepareTest::TheText, 2);
    HidePrompt();
}

void PrepareTest::AllQuestionsAgain() {
    Question.at(size_t(QuestionNo))->SetActive(false);
    QuestionNo = 0;
    HidePrompt();
    Question.at(0)->SetActive(false);
    Invoke(&PrepareTest::AskQuestion, 1);
    Invoke(&PrepareTest::TheText, 2);
}

void PrepareTest::ReadyForTest() {
    // Switching the object off does not end this call, so the panel is still hidden and the level
    // still completed.
    object().SetActive(false);
    Question.at(size_t(QuestionNo))->SetActive(false);
    GM->LevelComplete();
}
