/*
 * Loads a sheet and whatever it points at into a queue of parsed documents, then merges them into
 * one. Rewriting a document's references may open further files, which join the end of the same
 * queue, so a single loop over it reaches indirect loans too. Within one document styles are
 * rewritten before attributes, because that step collects the class names against which class
 * attributes are then matched. The sheet sits at the front and keeps its names, while later
 * documents get a prefix.
 */
#include "bake/art/borrow.h"

#include <algorithm>
#include <deque>
#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>

#include <fmt/core.h>

namespace nine::bake {
namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error(fmt::format("cannot read {}", file.string()));
  return (std::ostringstream() << in.rdbuf()).str();
}

// Copies the text between matches unchanged and puts in what `with` returns for each match. That
// returned text is not searched again.
std::string Replace(const std::string& text, const std::regex& pattern,
                    const std::function<std::string(const std::smatch&)>& with) {
  std::string result;
  auto rest = text.begin();
  for (std::sregex_iterator match(text.begin(), text.end(), pattern), end; match != end; ++match) {
    result.append(rest, (*match)[0].first).append(with(*match));
    rest = (*match)[0].second;
  }
  return result.append(rest, text.end());
}

// The name of the sprite or shared shape that `node` is part of.
std::string GroupOf(pugi::xml_node node) {
  // Climbs from the node to the child of the root element, and the outermost id on the way wins.
  // With no id to be found, the element's own name serves.
  std::string id = node.name();
  for (; node.parent().parent(); node = node.parent()) id = node.attribute("id").as_string(id.c_str());
  return id;
}

struct Source {
  fs::path file;
  std::string prefix;  // Of its ids and classes. Empty for the sheet itself.
  pugi::xml_document document;
  std::set<std::string> ids;
  std::set<std::string> classes;  // Those it styles. Any other class is left for the borrower to style.
};

class Gatherer {
 public:
  std::vector<fs::path> Gather(const fs::path& sheet, pugi::xml_document& into) {
    Open(sheet);
    // An index rather than iterators, because Rewrite can append to the deque, which invalidates
    // its iterators. The size is read afresh each round, so lenders found late are still
    // rewritten.
    for (size_t i = 0; i < sources.size(); ++i) Rewrite(sources[i]);  // Rewriting opens more.

    into.reset(sources.front().document);
    pugi::xml_node defs = into.document_element().append_child("defs");
    // The sheet at index 0 already is the target document, so only lenders are copied under
    // <defs>.
    for (size_t i = 1; i < sources.size(); ++i) {
      pugi::xml_node scope = defs.append_child("g");
      // The bare prefix, such as "lender2-", becomes the id of the group around the lender's
      // shapes. Confine anchors its selectors to this id, so the two must agree.
      scope.append_attribute("id") = sources[i].prefix.c_str();
      for (pugi::xml_node child : sources[i].document.document_element()) scope.append_copy(child);
    }
    return files;
  }

 private:
  // Gives the one Source for a file, parsing it on first use. Paths are made absolute and normal
  // before they are compared, so a file reached by two routes is loaded once, and files that
  // borrow from each other do not loop forever.
  Source& Open(const fs::path& path) {
    const fs::path file = fs::absolute(path).lexically_normal();
    for (Source& source : sources) {
      if (source.file == file) return source;
    }
    const std::string text = ReadText(file);
    files.push_back(file);
    Source& source = sources.emplace_back();
    source.file = file;
    // Counted after the new entry is added, so the first lender is "lender2-".
    if (sources.size() > 1) source.prefix = fmt::format("lender{}-", sources.size());

    if (const pugi::xml_parse_result parsed = source.document.load_string(text.c_str()); !parsed) {
      const auto line =
          1 + std::count(text.begin(), text.begin() + std::min<size_t>(parsed.offset, text.size()), '\n');
      throw std::runtime_error(
          fmt::format("line {} of {}: {}", line, file.filename().string(), parsed.description()));
    }
    // Collected before any rewriting, so `ids` keeps the names as the file spells them, and
    // Resolve can check them whether or not the owner has been renamed yet.
    for (const pugi::xpath_node& found : source.document.select_nodes("//@id")) {
      if (source.ids.insert(found.attribute().value()).second) continue;
      throw std::runtime_error(fmt::format("the id \"{}\" is used twice in {}", found.attribute().value(),
                                           file.filename().string()));
    }
    return source;
  }

  void Rewrite(Source& source) {
    // Must come before the attributes: RewriteStyle fills `classes`, and a class missing from it
    // would not be renamed.
    for (const pugi::xpath_node& style : source.document.select_nodes("//style")) {
      style.node().text() = RewriteStyle(source, style.node().text().get()).c_str();
    }
    for (const pugi::xpath_node& found : source.document.select_nodes("//@*")) {
      try {
        found.attribute() =
            RewriteAttribute(source, found.attribute().name(), found.attribute().value()).c_str();
      } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("group \"{}\": {}", GroupOf(found.parent()), error.what()));
      }
    }
  }

  std::string RewriteAttribute(Source& source, std::string_view name, const std::string& value) {
    if (name == "id") return source.prefix + value;
    if (name == "href" || name == "xlink:href") return Resolve(source, value);
    if (name != "class") return RewriteUrls(source, value);
    // If a lender with the prefix "lender2-" styles only "a", then "a b" becomes "lender2-a b".
    return Replace(value, word, [&](const std::smatch& m) {
      return source.classes.contains(m.str()) ? source.prefix + m.str() : m.str();
    });
  }

  std::string RewriteStyle(Source& source, std::string css) {
    // Imports are pasted in first, so the steps below treat their rules like the file's own. Each
    // imported file is also listed among the files read.
    css = Replace(css, import, [&](const std::smatch& m) {
      files.push_back((source.file.parent_path() / m.str(1)).lexically_normal());
      return ReadText(files.back());
    });
    // Comments go before the patterns run, since a brace or comma inside one would be taken for
    // CSS, and a url() in one would be looked up.
    css = RewriteUrls(source, std::regex_replace(css, comment, ""));
    if (source.prefix.empty()) return css;
    return Replace(css, rule, [&](const std::smatch& m) { return Confine(source, m.str(1)) + m.str(2); });
  }

  // Makes a lender's selectors match only its own shapes.
  std::string Confine(Source& source, const std::string& selectors) {
    // Names are prefixed before the scope is added, or the scope's own "#lender2-" would be
    // prefixed as well. ".a,.b" ends as "#lender2- .lender2-a,#lender2- .lender2-b".
    const std::string renamed = Replace(selectors, classOrId, [&](const std::smatch& m) {
      if (m.str(1) == ".") source.classes.insert(m.str(2));
      return m.str(1) + source.prefix + m.str(2);
    });
    return Replace(renamed, selector,
                   [&](const std::smatch& m) { return "#" + source.prefix + " " + m.str(); });
  }

  std::string RewriteUrls(Source& source, const std::string& text) {
    // A cheap test that spares attributes without a url() the regex.
    if (text.find("url(") == std::string::npos) return text;
    return Replace(text, url, [&](const std::smatch& m) { return "url(" + Resolve(source, m.str(1)) + ")"; });
  }

  // From "#id" or "file.svg#id" to what that element is called in the gathered document.
  std::string Resolve(Source& from, const std::string& reference) {
    const size_t hash = reference.find('#');
    if (hash == std::string::npos) throw std::runtime_error(fmt::format("\"{}\" names no #id", reference));
    // The path is taken relative to the file that holds the reference. If "shapes.svg#leaf" opens
    // the first lender, the result is "#lender2-leaf".
    const Source& owner = hash == 0 ? from : Open(from.file.parent_path() / reference.substr(0, hash));
    const std::string id = reference.substr(hash + 1);
    if (!owner.ids.contains(id)) {
      throw std::runtime_error(fmt::format("{} has no id \"{}\"", owner.file.filename().string(), id));
    }
    return "#" + owner.prefix + id;
  }

  // Hyphens belong to a name, so "leaf-edge" is one word.
  const std::regex word{R"([\w-]+)"};
  const std::regex url{R"(url\(\s*['"]?([^'")\s]+)['"]?\s*\))"};
  const std::regex import{R"(@import\s+(?:url\()?['"]?([^'");]+)['"]?\)?\s*;)"};
  const std::regex comment{R"(/\*[\s\S]*?\*/)"};
  const std::regex rule{R"(([^{}]+)(\{[^}]*\}))"};
  const std::regex selector{"[^,]+"};
  const std::regex classOrId{R"(([.#])([\w-]+))"};

  // A deque, because Rewrite and Resolve hold references to elements while Open appends, and a
  // vector could move them.
  std::deque<Source> sources;
  std::vector<fs::path> files;
};

}  // namespace

std::vector<fs::path> LoadWithBorrowings(const fs::path& file, pugi::xml_document& into) {
  return Gatherer().Gather(file, into);
}

}  // namespace nine::bake
