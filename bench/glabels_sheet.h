#pragma once
// The sheet the gLabels comparisons print on, as gLabels describes it.
#include <string>

namespace bench {

// The start of a gLabels document, up to its objects: the template of 30
// labels of 2.625 x 1 inch with corners of 0.125 inch radius, 3 across and
// 10 down on US Letter, the layout of parts 5160 and 5260.
inline std::string GlabelsDocumentStart(const std::string& part, const std::string& description) {
  return "<?xml version=\"1.0\"?>\n"
         "<Glabels-document xmlns=\"http://glabels.org/xmlns/3.0/\">\n"
         "  <Template brand=\"Vellix\" part=\"" + part + "\" size=\"US-Letter\" description=\"" + description +
         "\">\n"
         "    <Meta category=\"label\"/>\n"
         "    <Label-rectangle id=\"0\" width=\"2.625in\" height=\"1in\" round=\"0.125in\">\n"
         "      <Markup-margin size=\"0in\"/>\n"
         "      <Layout nx=\"3\" ny=\"10\" x0=\"0.188in\" y0=\"0.5in\" dx=\"2.75in\" dy=\"1in\"/>\n"
         "    </Label-rectangle>\n"
         "  </Template>\n";
}

}  // namespace bench
