/*
 * Helpers for the web services: they split a request's path and wrap JSON or a drawing as a
 * response.
 */
#include "server/web/Answers.h"

#include "platform/amf/Json.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace brivio::server {

namespace {

int sideOf(int asked)
{
    constexpr int usual = 200;
    constexpr int longest = 600;
    // A missing size, read as 0, or a negative one gives 200; 50 stays 50, and 1000 is cut to 600.
    return asked > 0 ? std::min(asked, longest) : usual;
}

} // namespace

QStringList pathBelowService(const Request& request)
{
    return request.path.split('/', Qt::SkipEmptyParts).mid(1);
}

Response jsonAnswer(const amf::Value& value, int status)
{
    return {status, "application/json", amf::toJson(value)};
}

Response pictureAnswer(const QByteArray& drawing, int width, int height)
{
    QImage picture(sideOf(width), sideOf(height), QImage::Format_RGB32);
    // A new QImage has undefined contents, so it needs a background before a drawing that may not
    // cover it.
    picture.fill(Qt::white);
    QPainter painter(&picture);
    QSvgRenderer(drawing).render(&painter);
    // Painting must end before the picture is saved.
    painter.end();
    QBuffer file;
    picture.save(&file, "PNG");
    return {.contentType = "image/png", .body = file.data()};
}

} // namespace brivio::server
