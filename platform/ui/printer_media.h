#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Choosing, among the papers a printer's queue offers, the one a job asks
// for. Sizes are in points, a paper's sides as the driver lists them.

// One paper the queue offers: its key (the PPD's page size name, which the
// job names as its media), the name it shows, and its size.
struct Media {
  std::string key;
  std::string name;
  double widthPt = 0;
  double heightPt = 0;
};

// The sizes the queue takes besides its listed papers, when it takes any.
struct CustomMediaRange {
  bool supported = false;
  double minWidthPt = 0, minHeightPt = 0;
  double maxWidthPt = 0, maxHeightPt = 0;
};

// What a job asks for: the page's size, and for a label printer's product
// (one label a page) the product's part number, whose media it prefers.
struct MediaRequest {
  double widthPt = 0;
  double heightPt = 0;
  bool oneLabel = false;
  std::string part;
};

// How a paper was found.
enum class MediaFit {
  Same,      // a listed paper of the same size (1 pt each way; a label 2 mm)
  Named,     // a label printer's media named for the product that holds the label
  Smallest,  // the smallest listed paper that holds the page
  Custom,    // the queue's custom size, exactly the page
  None,      // nothing the queue has holds the page
};

struct MediaMatch {
  MediaFit fit = MediaFit::None;
  std::optional<std::size_t> index;  // the listed paper, for Same, Named and Smallest
};

// How near a listed paper must be to count as the same size.
constexpr double kSameSheetPt = 1.0;
constexpr double kSameLabelPt = 2.0 * 72 / 25.4;  // 2 mm

// The paper for a request, in this order:
//  - a sheet: a listed paper of the same size within kSameSheetPt, else the
//    smallest (by area) that holds it, else the custom size when the queue
//    takes that size, else none;
//  - one label a page: a listed paper of the label's size within
//    kSameLabelPt each way, portrait or turned, whose name carries the part
//    number; else a paper whose name carries it and holds the label (a
//    driver may list a product's stock larger than the database's label:
//    that is the stock loaded); else the nearest of the label's size; then
//    as a sheet.
// Of papers alike, the first listed wins.
MediaMatch MatchMedia(const std::vector<Media>& media, const CustomMediaRange& custom,
                      const MediaRequest& request);

// Whether `name` carries `part` as a whole word of letters and digits:
// "30376 Hanging File Insert" carries 30376, "303760" does not.
bool NameCarriesPart(const std::string& name, const std::string& part);

}  // namespace platform
