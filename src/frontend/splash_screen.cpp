/*
 * Resets the time scale to 1, which an earlier scene may have left at 0, then schedules OpenNext
 * to load the configured scene.
 */
#include "frontend/splash_screen.h"

#include "platform/core/engine.h"

HS_REGISTER(SplashScreen, hs::Component) {
    c.field("nextScene", &SplashScreen::nextScene);
    c.field("delay", &SplashScreen::delay);
    c.op("OpenNext", &SplashScreen::OpenNext);
}

void SplashScreen::Start() {
    engine().time().SetTimeScale(1);
    Invoke(&SplashScreen::OpenNext, delay);
}

void SplashScreen::OpenNext() { engine().LoadScene(nextScene); }
