#pragma once
// The texts of small drawing parts that the drawing part's and the drawing objects' tests read: anchors of each kind
// round an object's text.

#include <string>
#include <string_view>

namespace xls::drawing_test {

// A two-cell anchor from column 1, row 2 to column 3, row 4 holding inside (its object and client data, if any).
inline std::string TwoCellAnchor(std::string_view inside, std::string_view attributes = {}) {
    return "<xdr:twoCellAnchor" + std::string(attributes) +
           "><xdr:from><xdr:col>1</xdr:col><xdr:colOff>0</xdr:colOff><xdr:row>2</xdr:row><xdr:rowOff>0</xdr:rowOff>"
           "</xdr:from><xdr:to><xdr:col>3</xdr:col><xdr:colOff>0</xdr:colOff><xdr:row>4</xdr:row>"
           "<xdr:rowOff>0</xdr:rowOff></xdr:to>" +
           std::string(inside) + "</xdr:twoCellAnchor>";
}

// A one-cell anchor at column 5, row 6 with the extent 100 by 200, holding object and client data.
inline std::string OneCellAnchor(std::string_view object) {
    return R"(<xdr:oneCellAnchor><xdr:from><xdr:col>5</xdr:col><xdr:colOff>0</xdr:colOff><xdr:row>6</xdr:row>)"
           R"(<xdr:rowOff>0</xdr:rowOff></xdr:from><xdr:ext cx="100" cy="200"/>)" +
           std::string(object) + "<xdr:clientData/></xdr:oneCellAnchor>";
}

} // namespace xls::drawing_test
