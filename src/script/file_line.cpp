#include "script/file_line.h"

#include "base/tokens.h"
#include "session/session.h"

#include <QRandomGenerator>

namespace talvo {

std::optional<std::string> ReadFileLine(TSession& session, std::string_view reader,
                                        std::string_view& arguments) {
    constexpr std::int64_t AnyLine = -1;
    auto number = AnyLine;
    auto file = NextToken(arguments);
    if (file.starts_with('-')) {
        if (TakePrefix(file, "-L")) {
            number = ParseNumber(file).value_or(AnyLine);
            if (!ParseNumber(file))
                session.AddBlock(LineKind::Error, Concat("Invalid ", reader, " line number:", file));
        }
        file = NextToken(arguments);
    }

    const auto lines = SplitLines(ReadFile(std::string(file)).Bytes);
    if (number == AnyLine && !lines.empty())
        number = QRandomGenerator::global()->bounded(static_cast<qint64>(lines.size()));
    if (number >= 0 && number < std::ssize(lines))
        return lines[static_cast<std::size_t>(number)];
    session.AddBlock(LineKind::Error, Concat(reader, " error:"));
    return std::nullopt;
}

} // namespace talvo
