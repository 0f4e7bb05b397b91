/*
 * Maps operation codes to C reference-code templates, locates a template file on disk, and
 * rewrites the task-name line of a template's text. TemplateOfOperation gives a path relative to
 * the templates' folder, FindTemplate turns that path into an existing file, and WithTaskName
 * swaps TaskNameLine for a line naming the task, escaping the name through CStringLiteralBody.
 * Nothing here keeps state between calls.
 */
#include "revorur/tasks/code_templates.h"

#include "common/platform/install_layout.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <system_error>

namespace doz::tasks {
namespace {

// One row of the operation table: an operation code and its template's path below the templates'
// folder.
struct CodeTemplate {
    int operation;
    std::string_view path;
};

// Searched linearly by TemplateOfOperation, so row order does not matter; if a code appeared
// twice, only its first row would ever be found.
constexpr CodeTemplate templates[] = {
    {0x10000, "codegen/AIPolling.cpp"},        {0x10002, "codegen/AISingleShot.cpp"},
    {0x10003, "codegen/AIContinuous.cpp"},     {0x20000, "codegen/AOVoltageOutput.cpp"},
    {0x20001, "codegen/AOCurrentOutput.cpp"},  {0x20002, "codegen/AOSingleShot.cpp"},
    {0x20003, "codegen/AOContinuous.cpp"},     {0x20004, "codegen/AOFunGen.cpp"},
    {0x40000, "codegen/DILineInput.cpp"},      {0x40001, "codegen/DIPortInput.cpp"},
    {0x40002, "codegen/DISingleShot.cpp"},     {0x40003, "codegen/DIContinuous.cpp"},
    {0x80000, "codegen/DOLineOutput.cpp"},     {0x80001, "codegen/DOPortOutput.cpp"},
    {0x80002, "codegen/DOSingleShot.cpp"},     {0x80003, "codegen/DOContinuous.cpp"},
    {0x100000, "codegen/TCSimpleCounter.cpp"}, {0x100001, "codegen/TCTimerInterrupt.cpp"},
    {0x100002, "codegen/TCModeOperation.cpp"}, {0x100003, "codegen/TCInterrupt.cpp"},
};

// The error_code overload reports a missing or unreadable path as false instead of throwing.
bool isRegularFile(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

} // namespace

// For example, 0x20004 gives "codegen/AOFunGen.cpp" and an unlisted code gives an empty view. The
// views refer to string literals, so they stay valid for the whole program.
std::string_view TemplateOfOperation(int operation) {
    const auto* it = std::find_if(std::begin(templates), std::end(templates),
                                  [operation](const CodeTemplate& t) { return t.operation == operation; });
    return it == std::end(templates) ? std::string_view() : it->path;
}

std::optional<std::filesystem::path> FindTemplate(std::string_view templatePath,
                                                  const std::filesystem::path& programFolder) {
    // Checked as given first, so a relative path resolves against the current working directory
    // before any other folder is tried.
    const std::filesystem::path relative(templatePath);
    if (isRegularFile(relative))
        return relative;
    // With no program folder there is nothing to build the other candidates from.
    if (programFolder.empty())
        return std::nullopt;
    // The first candidate that is a regular file wins, so the order programDataCandidates returns
    // decides the priority.
    for (const auto& candidate : platform::programDataCandidates(programFolder, relative))
        if (isRegularFile(candidate))
            return candidate;
    return std::nullopt;
}

std::string CStringLiteralBody(std::string_view text) {
    std::string body;
    // Works byte by byte; bytes from 0x80 up take the default branch unchanged, which keeps UTF-8
    // sequences intact.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
        case '\\':
            body += "\\\\";
            break;
        case '"':
            body += "\\\"";
            break;
        case '\n':
            body += "\\n";
            break;
        case '\r':
            body += "\\r";
            break;
        case '\t':
            body += "\\t";
            break;
        case '?':
            // "??x" would read as a trigraph in some C modes: the second "?" is escaped.
            body += i > 0 && text[i - 1] == '?' ? "\\?" : "?";
            break;
        default:
            // Three octal digits are always written (0x01 gives "\001", 0x7f gives "\177"), so a
            // digit that follows in the text cannot extend the escape. octal holds the backslash,
            // three digits and the terminator.
            if (u < 0x20 || u == 0x7f) {
                char octal[5];
                std::snprintf(octal, sizeof octal, "\\%03o", u);
                body += octal;
            } else {
                body += c;
            }
        }
    }
    return body;
}

std::string WithTaskName(std::string_view templateText, std::string_view taskName) {
    std::string out;
    // A first estimate of the size only; escaping can make the output longer.
    out.reserve(templateText.size() + taskName.size());
    bool replaced = false;
    while (!templateText.empty()) {
        // A last line with no '\n' gets none appended (see lineEnd), so the output ends with a
        // newline only if the input did.
        const std::size_t end = templateText.find('\n');
        std::string_view line = templateText.substr(0, end);
        const bool lineEnd = end != std::string_view::npos;
        templateText.remove_prefix(lineEnd ? end + 1 : templateText.size());
        // Stripping the CR lets a CRLF template match TaskNameLine, and it is why CRLF line ends
        // come back as LF.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // Only the first matching line is replaced; any later copy is kept as it is.
        if (!replaced && line == TaskNameLine) {
            // The name is escaped, so the name My"Task becomes #define TASK_NAME "My\"Task".
            out += "#define TASK_NAME \"" + CStringLiteralBody(taskName) + "\"";
            replaced = true;
        } else {
            out.append(line);
        }
        if (lineEnd)
            out += '\n';
    }
    return out;
}

} // namespace doz::tasks
