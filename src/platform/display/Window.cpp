/*
 * Links a native window and the stage in both directions. When a frame is ready, a changed stage
 * is presented through a transform that scales and centres it, and the inverse of that transform
 * turns mouse positions into stage points. Keys and input method events reach the stage's input as
 * key codes or text. Qt's logical pixels and device pixels both occur here, with
 * devicePixelRatio() as the factor between them.
 */
#include "platform/display/Window.h"

#include "platform/display/Batcher.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Guard.h"
#include "platform/runtime/Lifecycle.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

namespace display {

namespace {

constexpr double SHARE_OF_MONITOR = 0.92; // leaves room for the title bar
constexpr double WHEEL_NOTCH = 120;
constexpr double NOTCHES_PER_SCREEN = 8;

constexpr std::pair<Qt::Key, Key> KEYS[] = {
    {Qt::Key_Escape, Key::Back},   {Qt::Key_Back, Key::Back},           {Qt::Key_Menu, Key::Menu},
    {Qt::Key_Search, Key::Search}, {Qt::Key_Return, Key::Enter},        {Qt::Key_Enter, Key::Enter},
    {Qt::Key_Delete, Key::Delete}, {Qt::Key_Backspace, Key::Backspace}, {Qt::Key_Left, Key::Left},
    {Qt::Key_Right, Key::Right},   {Qt::Key_Home, Key::Home},           {Qt::Key_End, Key::End},
};

constexpr std::pair<QKeySequence::StandardKey, Key> SHORTCUTS[] = {
    {QKeySequence::SelectAll, Key::SelectAll},
    {QKeySequence::Copy, Key::Copy},
    {QKeySequence::Cut, Key::Cut},
    {QKeySequence::Paste, Key::Paste},
};

std::optional<Key> keyOf(const QKeyEvent& event)
{
    // Shortcuts go first because they take modifiers into account and KEYS does not: where the
    // platform binds Shift+Delete to Cut, the other order would give Delete.
    for (const auto& [shortcut, key] : SHORTCUTS) {
        if (event.matches(shortcut))
            return key;
    }
    for (const auto& [code, key] : KEYS) {
        if (event.key() == code)
            return key;
    }
    return {};
}

} // namespace

Window::Window(const QString& title)
{
    setSurfaceType(OpenGLSurface);
    setTitle(title);
    const QSize natural = (stage().size() / devicePixelRatio()).toSize();
    const QSize largest = screen()->availableSize() * SHARE_OF_MONITOR;
    // A stage that fits keeps its size. One of 800 by 1200 with 1000 by 920 to spare becomes 613
    // by 920.
    resize(natural.boundedTo(largest) == natural ? natural : natural.scaled(largest, Qt::KeepAspectRatio));
    setMinimumSize({160, 240});
    stage().addEventListener(Stage::FRAME_READY, this, &Window::onFrameReady);
    connect(this, &QWindow::windowStateChanged, this, &Window::followState);
}

QSize Window::largestScreenSize()
{
    const QScreen& monitor = *QGuiApplication::primaryScreen();
    const QSize room = monitor.availableSize() * SHARE_OF_MONITOR;
    // A whole unit keeps the ratio exact: room of 1766 by 994 gives min(883, 331) = 331, so 662 by
    // 993. The lower limit of 1 prevents an empty size.
    const int unit = std::max(1, std::min(room.width() / 2, room.height() / 3));
    return QSize(2 * unit, 3 * unit) * monitor.devicePixelRatio();
}

void Window::onFrameReady()
{
    // The input method is told to ask again only when focus appears or disappears, not on every
    // frame.
    if (const bool editing = stage().input().focus() != nullptr; std::exchange(editing_, editing) != editing)
        QGuiApplication::inputMethod()->update(Qt::ImQueryAll);
    // Exposure is tested first, so takeChanged() is not called while the window cannot show the
    // result.
    if (isExposed() && stage().takeChanged())
        present();
}

void Window::present()
{
    Batcher& batcher = Batcher::instance();
    batcher.makeCurrent(this);
    if (presenter_.present({nullptr, pixelSize()}, stageToPixels()))
        batcher.swapBuffers(*this);
}

QSize Window::pixelSize() const
{
    return size() * devicePixelRatio();
}

QTransform Window::stageToPixels() const
{
    const QSizeF room = pixelSize();
    const QSizeF natural = stage().size();
    double scale = std::min(room.width() / natural.width(), room.height() / natural.height());
    // A fractional screen density can leave the window a pixel off, which is not worth blurring the picture for.
    if (std::abs(scale - 1) * natural.height() < 2)
        scale = 1;
    // A stage of 640 by 960 in 1080 by 1920 pixels gets scale 1.6875 and fills 1080 by 1620,
    // leaving margins of 0 and 150. Rounding them starts the picture on a whole pixel.
    const QSizeF margin = (room - natural * scale) / 2;
    return {scale, 0, 0, scale, std::round(margin.width()), std::round(margin.height())};
}

QPointF Window::toStage(QPointF point) const
{
    // Mouse positions are in logical pixels and the transform works in device pixels, so the point
    // is converted before it is mapped back.
    return stageToPixels().inverted().map(point * devicePixelRatio());
}

void Window::followState()
{
    // Any state without the minimised flag counts as active, so maximising calls activate() too.
    if (windowStates() & Qt::WindowMinimized)
        runtime::Lifecycle::deactivate();
    else
        runtime::Lifecycle::activate();
}

bool Window::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Close:
        runtime::Lifecycle::exit();
        event->ignore(); // the loop ends once the application has saved its state
        return true;
    case QEvent::InputMethodQuery: answer(static_cast<QInputMethodQueryEvent&>(*event)); return true;
    case QEvent::InputMethod: {
        const auto& input = static_cast<QInputMethodEvent&>(*event);
        // One event can carry both texts: what is committed is typed first. The preedit text is
        // passed on even when empty, since that is how a composition ends.
        if (!input.commitString().isEmpty())
            stage().input().typeText(input.commitString());
        stage().input().composeText(input.preeditString());
        return true;
    }
    default: return QWindow::event(event);
    }
}

void Window::answer(QInputMethodQueryEvent& query) const
{
    const auto focus = stage().input().focus();
    query.setValue(Qt::ImEnabled, focus != nullptr);
    if (focus) {
        const QRectF pixels = stageToPixels().mapRect(focus->globalBounds());
        query.setValue(Qt::ImCursorRectangle,
                       QRectF(pixels.topLeft() / devicePixelRatio(), pixels.size() / devicePixelRatio()));
    }
}

void Window::exposeEvent(QExposeEvent*)
{
    if (!isExposed())
        return;
    runtime::guarded([this] {
        // This path does not wait for FRAME_READY, so it validates the stage itself before
        // presenting.
        stage().validate();
        stage().markChanged(); // what the window showed is lost
        present();
    });
}

void Window::resizeEvent(QResizeEvent*)
{
    stage().markChanged();
}

void Window::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        stage().input().touchBegan(toStage(event->position()));
}

void Window::mouseMoveEvent(QMouseEvent* event)
{
    // Without this test, moving the mouse with no button held would count as a touch.
    if (event->buttons() & Qt::LeftButton)
        stage().input().touchMoved(toStage(event->position()));
}

void Window::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        stage().input().touchEnded(toStage(event->position()));
}

void Window::wheelEvent(QWheelEvent* event)
{
    // Qt reports a wheel turned away from the user as positive, hence the minus: one such notch on
    // a stage 960 high gives -960 / 8 = -120.
    const QPointF notches = QPointF(event->angleDelta()) / WHEEL_NOTCH;
    stage().input().wheel(toStage(event->position()), -notches * stage().height() / NOTCHES_PER_SCREEN);
}

void Window::keyPressEvent(QKeyEvent* event)
{
    const auto key = keyOf(*event);
    if (key == Key::Back && event->isAutoRepeat())
        return;
    // A key found in the tables is never typed as text. Other keys type theirs unless it begins
    // with a control character, as Tab's does.
    if (key)
        event->setAccepted(stage().input().keyDown(*key, event->modifiers() & Qt::ShiftModifier));
    else if (!event->text().isEmpty() && event->text().front().category() != QChar::Other_Control)
        stage().input().typeText(event->text());
}

} // namespace display
