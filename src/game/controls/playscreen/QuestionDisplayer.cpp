/*
 * Lays out a question with its picture on the left, its difficulty at the top right and its text
 * in the remaining width. initialize() derives one fixed height from the font and the pictures,
 * setQuestion() swaps the contents and asks for a redraw, and draw() places everything for the
 * current width.
 */
#include "game/controls/playscreen/QuestionDisplayer.h"

#include "game/assets/Assets.h"
#include "game/controls/LabelAutoSizer.h"
#include "game/controls/factory/ControlFactory.h"
#include "game/controls/playscreen/QuestionPicDisplayer.h"

namespace brivio {

namespace {

// Design pixels.
constexpr double PADDING = 30;
constexpr double GAP = 10;
constexpr double FONT_SIZE = 32;

constexpr auto FOUR_LINES = " \n \n \n ";

} // namespace

QuestionDisplayer::QuestionDisplayer()
    : picture_(add<QuestionPicDisplayer>())
    , label_(addChild(ControlFactory::getLabel({}, LabelsTheme::PLAY_SCREEN_QUESTION, WordWrap::On)))
{
    setBackground(PlayScreenAssets::getScale9("QuestionBackground"));
    for (const char* symbol : {"QuestionDifficulty1", "QuestionDifficulty2", "QuestionDifficulty3"})
        pictos_.push_back(addChild(PlayScreenAssets::getFixed(symbol)));
    setTouchable(false);
}

void QuestionDisplayer::initialize()
{
    const vec::TextBlock fourLines(FOUR_LINES, LabelsTheme::getPlayScreenQuestionTextRendererFactory(FONT_SIZE));
    const double pictoRoom = pictos_.front()->height() + dp(GAP);
    // The text gets four lines at full font size, or more if the picture needs a taller box. With
    // lines of 150 in all, a picto of 30, a gap of 10 and a picture of 156, that is max(150, 116)
    // = 150, and the box is 60 + 40 + 150 = 250 high.
    maxLabelHeight_ = std::max(fourLines.size().height(), picture_->height() - pictoRoom);
    const double height = std::ceil(2 * dp(PADDING) + pictoRoom + maxLabelHeight_);
    setMinHeight(height);
    setMaxHeight(height);
}

void QuestionDisplayer::setQuestion(const Ref<Question>& question)
{
    question_ = question;
    // The question must not be null, unlike in displayedPicto(), which also serves before the
    // first question.
    picture_->setPicture(question->getPicture(App::picQuality));
    label_->setText(question->question);
    invalidate();
}

ui::ObjectPtr QuestionDisplayer::displayedPicto() const
{
    // Difficulties count from 1 and the pictos from 0.
    return question_ ? itemAt(pictos_, question_->difficulty - 1) : nullptr;
}

void QuestionDisplayer::draw()
{
    Control::draw();
    const QRectF inside = Insets(dp(PADDING)).shrink(localBounds());
    const ui::ObjectPtr shown = displayedPicto();
    for (const auto& picto : pictos_) {
        ui::place(*picto, inside, Align::Right, Align::Top);
        picto->setVisible(picto == shown);
    }
    picture_->setVisible(picture_->hasImage());
    ui::place(*picture_, inside, Align::Left, Align::Middle);

    // The picture's room is kept while it is still being decoded, so the text does not jump when
    // it appears.
    const double left = inside.left() + (picture_->hasImage() ? picture_->width() + dp(GAP) : 0);
    label_->setWidth(inside.right() - left);
    // The width must be set first, as the wrapping decides how high the text gets.
    LabelAutoSizer::process(*label_, maxLabelHeight_, FONT_SIZE, LabelsTheme::getPlayScreenQuestionTextRendererFactory);
    const double belowPicto = inside.bottom() - maxLabelHeight_;
    // Centred in the box, but never starting above the room under the picto. In a box of 250 with
    // 150 for the text, that room starts at 70: a text of 60 is centred at 95, while one of 150
    // moves from 50 down to 70.
    ui::place(*label_, left, std::max(belowPicto, (height() - label_->height()) / 2));
}

} // namespace brivio
