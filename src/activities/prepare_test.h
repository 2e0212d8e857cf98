#pragma once
// The preparation slideshow: question panels shown one at a time, each
// followed by a staggered prompt (a text, an arrow, then a button) that leads
// to the next panel. The last panel gets no prompt and offers going through
// all panels again or declaring oneself ready, which completes the level.
// Starts when its object is first activated.
#include <vector>

#include "platform/core/registry.h"

class GameManager;

class PrepareTest : public hs::Component {
    HS_COMPONENT(PrepareTest)
public:
    std::vector<hs::Ref<hs::Object>> Question;   // the panels
    std::vector<hs::Ref<hs::Object>> ClickToGo;  // the prompt: text, arrow, button
    int32_t QuestionNo = 0;                      // the current panel
    hs::Ref<GameManager> GM;

    void Start() override;
    void NextQuestion();
    void AllQuestionsAgain();
    void ReadyForTest();
    void AskQuestion();
    void TheText();
    void TheArrow();
    void TheButton();

private:
    bool OnLastPanel() const;
    void HidePrompt();
};
