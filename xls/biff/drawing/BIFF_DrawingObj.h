#pragma once
// TDrawingObjects: the plain drawing objects of a BIFF sheet in public collections: text boxes, cell notes, basic
// shapes (lines, arrows, ellipses, rectangles), auto shapes and pictures. Every item presents one shape of the sheet's
// drawing through properties that read and write the shape's property table or the object kept outside it. Items of a
// read file are bound to their shapes as the drawing reports them; items added through a collection make their shape.

#include "rtl/text/StringTypes.h"
#include "xls/biff/drawing/BIFF_DrawingObjAnchor.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace xls {

class TEscherDrawing;
class TShapeOutsideMsoBaseText;
class TShapeOutsideMsoNote;

// The fixed texts of the drawing objects' failures.
namespace BIFFDrawingObjMessages {
inline constexpr char16_t PictureIdOutOfRange[] = u"Picture Id out of range.";
inline constexpr char16_t PictureNotFound[] = u"Can not find picture: ";
inline constexpr char16_t NoteMacro[] = u"Notes can not have macros assigned";
} // namespace BIFFDrawingObjMessages

enum TBasicShapeType : uint8_t { bstLine, bstArrow, bstEllipse, bstRectangle };

enum TAutoShapeType : uint8_t {
    astSun,
    astMoon,
    astLeftArrow,
    astDownArrow,
    astUpArrow,
    astLeftRightArrow,
    astUpDownArrow,
    astQuadArrow,
    astLeftArrowCallout,
    astRightArrowCallout,
    astUpArrowCallout,
    astDownArrowCallout,
    astLeftRightArrowCallout,
    astUpDownArrowCallout,
    astQuadArrowCallout,
};

// A drawing object: its anchor, the macro it runs and whether it sizes with the cells under it.
class TDrwCustom : public TDrwAnchor {
public:
    // drawing holds shape; neither is owned.
    TDrwCustom(rtl::UnicodeStringView name, TShape& shape, TEscherDrawing& drawing)
        : TDrwAnchor(name, shape), FDrawing(drawing) {}

    // Adds a macro name of that text to the workbook's defined names (when it has none of that text) and makes the
    // shape's OBJ record run it: an ftMacro naming it through the workbook's own EXTERNSHEET entry, before ftEnd.
    virtual void AssignMacro(rtl::UnicodeStringView name);
    // True when the object keeps its size as the cells under it change (bit fSize of the anchor flags clear).
    bool GetSizeWithCells() const;
    void SetSizeWithCells(bool value);

protected:
    TEscherDrawing& Drawing() const { return FDrawing; }

private:
    TEscherDrawing& FDrawing;
};

// A text box or a note: a name of its own, its text and the margins round the text.
class TCustomDrwText : public TDrwCustom {
public:
    TCustomDrwText(rtl::UnicodeStringView name, TShape& shape, TEscherDrawing& drawing)
        : TDrwCustom(name, shape, drawing), FOwnName(name) {}

    // The shape's wzName when it has one, else the object's own name.
    rtl::UnicodeString GetName() const;
    // Replaces a wzName the shape has, and always the own name.
    void SetName(rtl::UnicodeStringView name);
    const rtl::UnicodeString& GetText() const;
    // A text longer than a TXO holds keeps its first MaxTextLength characters.
    void SetText(rtl::UnicodeStringView text);
    static constexpr int32_t MaxTextLength = 32767;
    // In centimetres; a shape without the property has the default margin of the format.
    double GetMarginLeft() const;
    void SetMarginLeft(double value);
    double GetMarginTop() const;
    void SetMarginTop(double value);
    double GetMarginRight() const;
    void SetMarginRight(double value);
    double GetMarginBottom() const;
    void SetMarginBottom(double value);

protected:
    TShapeOutsideMsoBaseText& TextObject() const;

private:
    double GetMargin(uint16_t property) const;
    void SetMargin(uint16_t property, double value);

    rtl::UnicodeString FOwnName;
};

// A text box.
class TDrwText : public TCustomDrwText {
public:
    using TCustomDrwText::TCustomDrwText;
};

// A cell note: the cell it belongs to, its author and whether it always shows.
class TDrwNote : public TCustomDrwText {
public:
    using TCustomDrwText::TCustomDrwText;

    // Raises "Notes can not have macros assigned".
    void AssignMacro(rtl::UnicodeStringView name) override;
    int32_t GetCellCol() const;
    void SetCellCol(int32_t value);
    int32_t GetCellRow() const;
    void SetCellRow(int32_t value);
    rtl::UnicodeString GetAuthor() const;
    void SetAuthor(rtl::UnicodeStringView value);
    // Bit fShow of the note's flags.
    bool GetAlwaysVisible() const;
    void SetAlwaysVisible(bool value);

private:
    TShapeOutsideMsoNote& Note() const;
};

// A line, arrow, ellipse or rectangle.
class TDrwBasic : public TDrwCustom {
public:
    using TDrwCustom::TDrwCustom;

    TBasicShapeType GetShapeType() const;
    // Gives the shape the type and the properties a new shape of that kind has.
    void SetShapeType(TBasicShapeType value);
};

// One of the arrows, callouts, sun and moon of the auto shapes.
class TDrwAutoShape : public TDrwCustom {
public:
    using TDrwCustom::TDrwCustom;

    // A shape type of no listed kind reads astSun.
    TAutoShapeType GetShapeType() const;
    void SetShapeType(TAutoShapeType value);
    uint32_t GetLineColor() const;
    void SetLineColor(uint32_t value);
    uint32_t GetFillColor() const;
    void SetFillColor(uint32_t value);
};

// A picture: the stored picture of the workbook's picture store that it shows.
class TDrwPicture : public TDrwCustom {
public:
    using TDrwCustom::TDrwCustom;

    // The 1-based position of the picture in the store; 0 for none, -1 when the shape names none.
    int32_t GetPictureId() const;
    // 0 clears the picture name; an id above 0 takes the file name of that stored picture. Below 0 or above the number
    // of stored pictures raises "Picture Id out of range.".
    void SetPictureId(int32_t id);
    rtl::UnicodeString GetPictureName() const;
    // Shows the first stored picture of that name (any case); none raises "Can not find picture: " + name.
    void SetPictureName(rtl::UnicodeStringView name);
};

class TDrawingObjects;

// The base of the five collections: items bound to shapes of the sheet's drawing, each named by its kind and its
// collection id.
class TDrwCollection {
public:
    // drawing is not owned and must outlive the collection.
    TDrwCollection(TEscherDrawing& drawing, rtl::UnicodeStringView prefix) : FDrawing(drawing), FPrefix(prefix) {}
    virtual ~TDrwCollection() = default;
    TDrwCollection(const TDrwCollection&) = delete;
    TDrwCollection& operator=(const TDrwCollection&) = delete;

    int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
    // An item bound to a shape read from the file: no shape is made for it.
    TDrwCustom& AddFromFile(TShape& shape);
    // Removes the item's shape from the drawing and the item; a bad index raises EListError.
    void Delete(int32_t index);
    // Removes every item and its shape.
    void Clear();

protected:
    // A new item with a new shape of its kind.
    TDrwCustom& AddNew();
    TDrwCustom& Item(int32_t index) const;
    TEscherDrawing& Drawing() const { return FDrawing; }

private:
    // A new shape of the collection's kind in the drawing.
    virtual TShape& MakeShape() = 0;
    virtual std::unique_ptr<TDrwCustom> MakeItem(rtl::UnicodeStringView name, TShape& shape) = 0;
    TDrwCustom& Append(TShape& shape);

    TEscherDrawing& FDrawing;
    rtl::UnicodeString FPrefix;
    std::vector<std::unique_ptr<TDrwCustom>> FItems;
    int32_t FNextId = 1;
};

// A collection of items of one class.
template <class TItem>
class TDrwItems : public TDrwCollection {
public:
    using TDrwCollection::TDrwCollection;
    // An index outside the list raises EListError.
    TItem& GetItem(int32_t index) const { return static_cast<TItem&>(Item(index)); }
    // A new item with a new shape in the drawing.
    TItem& Add() { return static_cast<TItem&>(AddNew()); }

private:
    std::unique_ptr<TDrwCustom> MakeItem(rtl::UnicodeStringView name, TShape& shape) override {
        return std::make_unique<TItem>(name, shape, Drawing());
    }
};

class TDrwTexts : public TDrwItems<TDrwText> {
public:
    explicit TDrwTexts(TEscherDrawing& drawing) : TDrwItems(drawing, u"Text ") {}

private:
    TShape& MakeShape() override;
};

class TDrwNotes : public TDrwItems<TDrwNote> {
public:
    explicit TDrwNotes(TEscherDrawing& drawing) : TDrwItems(drawing, u"Note ") {}

private:
    TShape& MakeShape() override;
};

class TDrwBasics : public TDrwItems<TDrwBasic> {
public:
    explicit TDrwBasics(TEscherDrawing& drawing) : TDrwItems(drawing, u"Basic ") {}

private:
    TShape& MakeShape() override;
};

class TDrwAutoShapes : public TDrwItems<TDrwAutoShape> {
public:
    explicit TDrwAutoShapes(TEscherDrawing& drawing) : TDrwItems(drawing, u"AutoShape ") {}

private:
    TShape& MakeShape() override;
};

// Pictures made here do not size with their cells.
class TDrwPictures : public TDrwItems<TDrwPicture> {
public:
    explicit TDrwPictures(TEscherDrawing& drawing) : TDrwItems(drawing, u"Picture ") {}

private:
    TShape& MakeShape() override;
};

// The drawing objects of a sheet.
class TDrawingObjects {
public:
    // drawing is not owned and must outlive the objects.
    explicit TDrawingObjects(TEscherDrawing& drawing)
        : FTexts(drawing), FNotes(drawing), FBasics(drawing), FAutoShapes(drawing), FPictures(drawing) {}

    TDrwTexts& Texts() { return FTexts; }
    TDrwNotes& Notes() { return FNotes; }
    TDrwBasics& Basics() { return FBasics; }
    TDrwAutoShapes& AutoShapes() { return FAutoShapes; }
    TDrwPictures& Pictures() { return FPictures; }
    const TDrwPictures& Pictures() const { return FPictures; }
    // Adds a shape read from the file to the collection of its kind: pictures, notes and text boxes; false for any
    // other shape.
    bool AddFromFile(TShape& shape);
    // Removes every item and its shape.
    void Clear();

private:
    TDrwTexts FTexts;
    TDrwNotes FNotes;
    TDrwBasics FBasics;
    TDrwAutoShapes FAutoShapes;
    TDrwPictures FPictures;
};

} // namespace xls
