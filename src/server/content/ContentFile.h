#pragma once

#include <QStringList>

#include <vector>

namespace brivio::server {

enum class Language { English, French };

/// A line of a content file: fields between `|`. What cannot be read throws runtime::Error with the file and line.
class Line {
public:
    Line(QString path, int number, QString text);

    [[nodiscard]] const QString& whole() const { return text_; }
    [[nodiscard]] int size() const { return static_cast<int>(fields_.size()); }
    void expectFields(int fewest, int most) const;

    /// Empty when the line stops before it.
    [[nodiscard]] QString optionalField(int index) const;
    [[nodiscard]] QString field(int index) const;
    /// The field as players read it.
    [[nodiscard]] QString text(int index, Language language) const;
    /// One of two neighbouring fields, English then French.
    [[nodiscard]] QString translated(int index, Language language) const;
    [[nodiscard]] int integer(int index, int lowest, int highest) const;
    /// A field of integers between spaces.
    [[nodiscard]] std::vector<int> integers(int index, int lowest, int highest) const;
    /// "0x" and six hexadecimal digits.
    [[nodiscard]] int color(int index) const;
    [[nodiscard]] int toInteger(const QString& digits, int lowest, int highest) const;

    [[noreturn]] void fail(const QString& problem) const;

private:
    QString path_;
    int number_;
    QString text_;
    QStringList fields_;
};

/// The lines of a UTF-8 file, without the blank ones and those that start with `#`.
[[nodiscard]] std::vector<Line> readLines(const QString& path);

/// For what is wrong with a file as a whole.
[[noreturn]] void failInFile(const QString& path, const QString& problem);

} // namespace brivio::server
