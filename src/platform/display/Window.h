#pragma once

#include "platform/display/Presenter.h"
#include "platform/runtime/Owner.h"

#include <QWindow>

class QInputMethodQueryEvent;

namespace display {

/// Shows the stage, scaled to fit and in proportion, and feeds it the mouse as one finger, the wheel and the keyboard.
/// Escape is the back key. Minimising deactivates the application and closing ends it.
class Window : public QWindow, public runtime::Owner {
public:
    explicit Window(const QString& title);

    /// The largest 2:3 screen that fits the monitor, in device pixels.
    [[nodiscard]] static QSize largestScreenSize();

protected:
    bool event(QEvent* event) override;
    void exposeEvent(QExposeEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void onFrameReady();
    void present();
    void followState();
    void answer(QInputMethodQueryEvent& query) const;
    [[nodiscard]] QSize pixelSize() const;
    [[nodiscard]] QTransform stageToPixels() const;
    [[nodiscard]] QPointF toStage(QPointF point) const;

    Presenter presenter_;
    bool editing_ = false;
};

} // namespace display
