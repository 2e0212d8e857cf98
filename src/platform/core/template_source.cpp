/*
 * Keeps one process-wide table from file extension to template source; adding an extension again
 * replaces its source. Lookup takes everything from the last dot on, so a path must come without
 * its '#' part.
 */
#include "platform/core/template_source.h"

#include <map>

namespace hs {

namespace {
std::map<std::string, TemplateSource, std::less<>>& Sources() {
    static std::map<std::string, TemplateSource, std::less<>> sources;
    return sources;
}
}  // namespace

void AddTemplateSource(std::string extension, TemplateSource source) {
    Sources()[std::move(extension)] = std::move(source);
}

const TemplateSource* FindTemplateSource(std::string_view path) {
    size_t dot = path.rfind('.');
    if (dot == std::string_view::npos) return nullptr;
    auto it = Sources().find(path.substr(dot));
    return it == Sources().end() ? nullptr : &it->second;
}

}  // namespace hs
