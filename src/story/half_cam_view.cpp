#include "story/half_cam_view.h"

#include "platform/core/require.h"
#include "platform/render/camera.h"

HS_REGISTER(HalfCamView, hs::Component) {
    c.field("Cam", &HalfCamView::Cam);
    c.field("width", &HalfCamView::width);
    c.op("HalfCamOff", &HalfCamView::HalfCamOff);
    c.op("CameraFill", &HalfCamView::CameraFill);
    c.op("CamOff", &HalfCamView::CamOff);
}

static constexpr float kStep = 0.02f;
// Shorter than any frame: each wait ends on the next frame.
static constexpr double kFrameWait = 0.00002;

void HalfCamView::Start() { StartRoutine(CameraFill()); }
void HalfCamView::HalfCamOff() { StartRoutine(CamOff()); }

void HalfCamView::ShowWidth() {
    hs::Require<hs::Camera>(*Cam).viewport = hs::ViewportRect{0, 0, width, 1};
}

// The rectangle is set before each change, so from 0 the widths shown are
// 0, 0.02, ... 0.48 (25 frames), and back from 0.5 down to 0.02.
hs::Routine HalfCamView::CameraFill() {
    while (width < 0.5f) {
        ShowWidth();
        width += kStep;
        co_await hs::Wait(kFrameWait);
    }
}

hs::Routine HalfCamView::CamOff() {
    while (width > 0) {
        ShowWidth();
        width -= kStep;
        co_await hs::Wait(kFrameWait);
    }
    object().SetActive(false);
}
