/*
 * Picks a paper by trying one kind of fit after another and stopping at the first that succeeds.
 * MatchMedia turns the request into a page of two sides and passes it to helpers that scan the
 * list in order and hand back an index into it, or nothing. Size tests accept either way up, so
 * the result tells which paper fits but not whether it has to be turned. No state is kept between
 * calls.
 */
#include "platform/ui/printer_media.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace platform {
namespace {

struct Sides {
  double across = 0;
  double down = 0;
};

Sides SidesOf(const Media& m) { return {m.widthPt, m.heightPt}; }
Sides Turned(const Sides& s) { return {s.down, s.across}; }

// How far the paper is from the page, its larger side difference; the paper
// turned when that is nearer.
double Distance(const Sides& paper, const Sides& page) {
  const auto apart = [&](const Sides& p) {
    return std::max(std::abs(p.across - page.across), std::abs(p.down - page.down));
  };
  // For a 792 by 612 page, a 612 by 792 paper is 180 apart upright and 0 turned, so the distance
  // is 0.
  return std::min(apart(paper), apart(Turned(paper)));
}

// Whether the paper, upright or turned, holds the page, give or take kSameSheetPt.
bool HoldsPage(const Sides& paper, const Sides& page) {
  const auto holds = [&](const Sides& p) {
    return p.across + kSameSheetPt >= page.across && p.down + kSameSheetPt >= page.down;
  };
  return holds(paper) || holds(Turned(paper));
}

// The cast matters: isalnum is undefined for negative values, which bytes of UTF-8 names can be
// where char is signed.
bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

bool Carries(const Media& m, const std::string& part) {
  return NameCarriesPart(m.name, part) || NameCarriesPart(m.key, part);
}

// The first paper within `tolerance` of the page, a named one first when
// `part` is given, else the nearest.
std::optional<std::size_t> SameSize(const std::vector<Media>& media, const Sides& page,
                                    double tolerance, const std::string& part) {
  std::optional<std::size_t> best;
  double bestDistance = 0;
  bool bestNamed = false;
  for (std::size_t i = 0; i < media.size(); ++i) {
    const double d = Distance(SidesOf(media[i]), page);
    if (d > tolerance) continue;
    const bool named = !part.empty() && Carries(media[i], part);
    // A name outranks nearness: a named paper 4 pt off replaces an unnamed one 1 pt off, and no
    // later unnamed one displaces it. Between equals only a strictly smaller distance wins, so
    // ties keep the first listed.
    const bool better = !best || (named && !bestNamed) || (named == bestNamed && d < bestDistance);
    if (better) {
      best = i;
      bestDistance = d;
      bestNamed = named;
    }
  }
  return best;
}

std::optional<std::size_t> NamedHolding(const std::vector<Media>& media, const Sides& page,
                                        const std::string& part) {
  if (part.empty()) return std::nullopt;
  for (std::size_t i = 0; i < media.size(); ++i)
    if (Carries(media[i], part) && HoldsPage(SidesOf(media[i]), page)) return i;
  return std::nullopt;
}

std::optional<std::size_t> SmallestHolding(const std::vector<Media>& media, const Sides& page) {
  std::optional<std::size_t> best;
  for (std::size_t i = 0; i < media.size(); ++i) {
    if (!HoldsPage(SidesOf(media[i]), page)) continue;
    const double area = media[i].widthPt * media[i].heightPt;
    // Strictly less, so of equal areas the first listed stays.
    if (!best || area < media[*best].widthPt * media[*best].heightPt) best = i;
  }
  return best;
}

bool CustomTakes(const CustomMediaRange& custom, const Sides& page) {
  const auto within = [&](const Sides& p) {
    return p.across >= custom.minWidthPt && p.across <= custom.maxWidthPt &&
           p.down >= custom.minHeightPt && p.down <= custom.maxHeightPt;
  };
  return custom.supported && (within(page) || within(Turned(page)));
}

}  // namespace

bool NameCarriesPart(const std::string& name, const std::string& part) {
  if (part.empty()) return false;
  // The search goes on after a failed hit: in "303760 30376" the first hit is followed by a 0, the
  // second stands alone.
  for (std::size_t at = name.find(part); at != std::string::npos; at = name.find(part, at + 1)) {
    const std::size_t end = at + part.size();
    const bool startsWord = at == 0 || !IsWordChar(name[at - 1]);
    const bool endsWord = end == name.size() || !IsWordChar(name[end]);
    if (startsWord && endsWord) return true;
  }
  return false;
}

MediaMatch MatchMedia(const std::vector<Media>& media, const CustomMediaRange& custom,
                      const MediaRequest& request) {
  const Sides page{request.widthPt, request.heightPt};
  // A page without a positive size gets the default match, None; otherwise almost any paper would
  // seem to hold it.
  if (page.across <= 0 || page.down <= 0) return {};
  if (request.oneLabel) {
    const std::optional<std::size_t> same = SameSize(media, page, kSameLabelPt, request.part);
    // SameSize prefers named papers, so if its pick does not carry the part, no paper of the
    // label's size does, and a larger named one may go first.
    if (same && Carries(media[*same], request.part)) return {MediaFit::Same, same};
    if (const auto named = NamedHolding(media, page, request.part)) return {MediaFit::Named, named};
    if (same) return {MediaFit::Same, same};
  } else if (const auto same = SameSize(media, page, kSameSheetPt, {})) {
    return {MediaFit::Same, same};
  }
  if (const auto smallest = SmallestHolding(media, page)) return {MediaFit::Smallest, smallest};
  if (CustomTakes(custom, page)) return {MediaFit::Custom, std::nullopt};
  return {};
}

}  // namespace platform
