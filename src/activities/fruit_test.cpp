/*
 * Steps through the questions with one index, count, that picks the sign, the sheet and the
 * praise. TestAnswers reacts to a button and leaves the follow-up to a delayed call: NextQuestion
 * after a right answer, WrongAnswer after a wrong one.
 */
#include "activities/fruit_test.h"

#include "level/game_manager.h"

using namespace hs;

HS_REGISTER(FruitTest, Component) {
    c.field("TestNumber", &FruitTest::TestNumber);
    c.field("TestSheet", &FruitTest::TestSheet);
    c.field("Sheetobj", &FruitTest::Sheetobj);
    c.field("Right", &FruitTest::Right);
    c.field("Wrong", &FruitTest::Wrong);
    c.field("count", &FruitTest::count);
    c.field("GM", &FruitTest::GM);
    c.op("TestAnswers", &FruitTest::TestAnswers);
    c.op("NextQuestion", &FruitTest::NextQuestion);
    c.op("WrongAnswer", &FruitTest::WrongAnswer);
}

// The praise after the right answer to each question.
static constexpr const char* kPraise[] = {"Correct...", "Good! Ok Next...",
                                          "Thats fine! Last One...", "You are Awesome..."};
static constexpr int32_t kLastQuestion = 3;

void FruitTest::Start() {
    GM = GameManager::Find(object().world());
    ShowQuestion();
    Sheetobj->SetActive(true);
}

void FruitTest::ShowQuestion() {
    TestNumber.at(size_t(count))->SetActive(true);
    TestSheet.at(size_t(count))->SetActive(true);
}

void FruitTest::TestAnswers(bool correct) {
    if (correct) {
        TestNumber.at(size_t(count))->SetActive(false);
        // Hiding the sheet takes its buttons away, so the question cannot be answered again during
        // the 2 s wait.
        TestSheet.at(size_t(count))->SetActive(false);
        Right->object().SetActive(true);
        // kPraise is a plain array with no bounds check of its own, so the index is tested against
        // 0 to 3 first.
        if (count >= 0 && count <= kLastQuestion) Right->text = kPraise[count];
        Invoke(&FruitTest::NextQuestion, 2);
    } else {
        // The failure sequence starts at once; the delayed call only hides the wrong-answer line,
        // and count stays where it is.
        GM->StartRoutine(GM->LevelFailed());
        Wrong->object().SetActive(true);
        Invoke(&FruitTest::WrongAnswer, 2);
        TestSheet.at(size_t(count))->SetActive(false);
    }
}

void FruitTest::NextQuestion() {
    // At count 3 the fourth question has been answered, so there is nothing further to show.
    if (count >= kLastQuestion) {
        GM->StartRoutine(GM->LevelSuccessful());
    } else {
        ++count;
        ShowQuestion();
    }
    Right->object().SetActive(false);
}

void FruitTest::WrongAnswer() { Wrong->object().SetActive(false); }
