#pragma once
// Generated .xlsx packages of one sheet with many notes or many pictures, shaped as Excel writes them: the notes'
// comments part with a VML shape per note, the pictures' drawing part with an image part per picture. The reader's
// tests and the hostile-input benchmarks read them at several sizes.

#include "tests/xls/drawing/DrawingPartText.h"
#include "tests/xls/xlsx/XLSReadXLSXTestSupport.h"

#include <cstdint>
#include <string>
#include <vector>

namespace xls::xlsx_test {

// The cell reference of a note: ten notes to a row, in columns A to J.
inline std::string NoteCell(int32_t note) {
    return std::string(1, static_cast<char>('A' + note % 10)) + std::to_string(note / 10 + 1);
}

// A sheet with notes notes, each with its text "Note <n>" and its VML shape. The shapes come in the reverse order of
// the comments, as a sheet whose notes were added from the bottom up has them.
inline std::string NotesPackage(int32_t notes) {
    TPackage package = TPackage::WithSheets({{"Notes", ""}});
    package.SetWorksheet(1, R"(<sheetData/><legacyDrawing r:id="rIdV"/>)");
    package.Parts["xl/worksheets/_rels/sheet1.xml.rels"] =
        TPackage::Relationships(TPackage::Relationship("rIdC", "comments", "../comments1.xml") +
                                TPackage::Relationship("rIdV", "vmlDrawing", "../drawings/vmlDrawing1.vml"));
    std::string comments =
        R"(<comments xmlns=")" + std::string(MainNs) + R"("><authors><author>Author</author></authors><commentList>)";
    for (int32_t note = 0; note < notes; ++note) {
        comments += R"(<comment ref=")" + NoteCell(note) + R"(" authorId="0"><text><t>Note )" + std::to_string(note) +
                    "</t></text></comment>";
    }
    package.Parts["xl/comments1.xml"] = comments + "</commentList></comments>";
    std::string vml =
        R"(<xml xmlns:v="urn:schemas-microsoft-com:vml" xmlns:x="urn:schemas-microsoft-com:office:excel">)"
        R"(<v:shapetype id="_x0000_t202"/>)";
    for (int32_t note = notes - 1; note >= 0; --note) {
        const int32_t col = note % 10;
        const int32_t row = note / 10;
        vml += R"(<v:shape id="_x0000_s)" + std::to_string(1025 + note) +
               R"(" fillcolor="#ffffe1"><x:ClientData ObjectType="Note"><x:Anchor>)" + std::to_string(col + 1) +
               ", 15, " + std::to_string(row) + ", 2, " + std::to_string(col + 3) + ", 15, " + std::to_string(row + 4) +
               ", 16</x:Anchor><x:Row>" + std::to_string(row) + "</x:Row><x:Column>" + std::to_string(col) +
               "</x:Column></x:ClientData></v:shape>";
    }
    package.Parts["xl/drawings/vmlDrawing1.vml"] = vml + "</xml>";
    return package.Zip();
}

// A picture of a drawing: its name, the file name of its image part and the part's bytes.
struct TDrawnPicture {
    std::string Name;
    std::string FileName;
    std::string Bytes;
};

// A sheet whose drawing shows the pictures, each a two-cell anchored picture of its own image part.
inline std::string PicturesPackage(const std::vector<TDrawnPicture>& pictures) {
    TPackage package = TPackage::WithSheets({{"Pictures", ""}});
    package.SetWorksheet(1, R"(<sheetData/><drawing r:id="rIdD"/>)");
    package.Parts["xl/worksheets/_rels/sheet1.xml.rels"] =
        TPackage::Relationships(TPackage::Relationship("rIdD", "drawing", "../drawings/drawing1.xml"));
    std::string anchors;
    std::string relationships;
    for (size_t i = 0; i < pictures.size(); ++i) {
        const std::string id = "rIdI" + std::to_string(i + 1);
        anchors += drawing_test::TwoCellAnchor(
            R"(<xdr:pic><xdr:nvPicPr><xdr:cNvPr id=")" + std::to_string(i + 2) + R"(" name=")" + pictures[i].Name +
            R"("/><xdr:cNvPicPr/></xdr:nvPicPr><xdr:blipFill><a:blip r:embed=")" + id +
            R"("/><a:stretch><a:fillRect/></a:stretch></xdr:blipFill><xdr:spPr><a:prstGeom prst="rect"/></xdr:spPr>)"
            R"(</xdr:pic><xdr:clientData/>)");
        relationships += TPackage::Relationship(id, "image", "../media/" + pictures[i].FileName);
        package.Parts["xl/media/" + pictures[i].FileName] = pictures[i].Bytes;
    }
    package.Parts["xl/drawings/drawing1.xml"] =
        R"(<xdr:wsDr xmlns:xdr="http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing")"
        R"( xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" xmlns:r=")" +
        std::string(RelNs) + R"(">)" + anchors + "</xdr:wsDr>";
    package.Parts["xl/drawings/_rels/drawing1.xml.rels"] = TPackage::Relationships(relationships);
    return package.Zip();
}

// A sheet whose drawing shows count pictures, each of its own image part (a PNG signature and the picture's
// number), named "Picture <n>".
inline std::string PicturesPackage(int32_t count) {
    std::vector<TDrawnPicture> pictures;
    for (int32_t picture = 1; picture <= count; ++picture) {
        const std::string n = std::to_string(picture);
        pictures.push_back({"Picture " + n, "image" + n + ".png", std::string("\x89PNG\r\n\x1a\n", 8) + n});
    }
    return PicturesPackage(pictures);
}

} // namespace xls::xlsx_test
