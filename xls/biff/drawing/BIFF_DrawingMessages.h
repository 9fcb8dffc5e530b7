#pragma once
// The fixed English texts of the failures of drawing reading and of the drawing objects' properties; callers and
// tests compare against these.

namespace xls::BIFFDrawingMessages {

// The drawing group and its picture store.
inline constexpr char16_t DGGContainerMissing[] = u"Expected record missing: DGGContainer";
inline constexpr char16_t HeaderSplit[] = u"MSOHeader split in MSODRAWINGGROUP";
inline constexpr char16_t CLSIDInGroup[] = u"CLSID in MSODRAWINGGROUP";
inline constexpr char16_t UnknownFBTTooLarge[] = u"Unknown FBT in MSODRAWINGGROUP to large";
inline constexpr char16_t GroupLengthNegative[] = u"Error while reading MSODRAWINGGROUP. Length < 0";
inline constexpr char16_t BSEMissing[] = u"Expected record missing: BSE";
inline constexpr char16_t BLIPMissing[] = u"Expected record missing: BLIP";
inline constexpr char16_t BlipSizeMismatch[] = u"Blip size in BSE don't match actually blip";
inline constexpr char16_t OPTLength[] = u"Error when reading OPT items, Length <> 0";
inline constexpr char16_t BlipIdNotFound[] = u"Can not find Blip Id #%d";
inline constexpr char16_t NoBlipId[] = u"Shape has no Blip Id";
inline constexpr char16_t OPTValueComplex[] = u"OPT value is complex";
inline constexpr char16_t DeleteFIDCL[] = u"Can not delete FIDCL for DgId #";
inline constexpr char16_t PictureNameExists[] = u"A picture with this name already exists.";
inline constexpr char16_t UnknownPictureType[] = u"Unknown picture type ";
inline constexpr char16_t BitmapTooLarge[] = u"Bitmap (BMP) pictures can be max 32767 bytes in size";
inline constexpr char16_t PictureTooLarge[] =
    u"Picture of %u bytes is larger than the %d bytes a drawing group may hold";

// Sheet drawings.
inline constexpr char16_t DGContainerMissing[] = u"Expected record missing: DGCONTAINER";
inline constexpr char16_t DGMissing[] = u"Expected record missing: DG";
inline constexpr char16_t SPGRContainerMissing[] = u"Expected record missing: SPGRCONTAINER";
inline constexpr char16_t SPContainerMissing[] = u"Expected record missing: SPCONTAINER";
inline constexpr char16_t SPGRMissing[] = u"Expected record missing: SPGR";
inline constexpr char16_t SPMissing[] = u"Expected record missing: SP";
inline constexpr char16_t SPNotRoot[] = u"SP is not root";
inline constexpr char16_t ChildAnchorWrongShape[] = u"CHILDANCHOR when shape not is ChildAnchor";
inline constexpr char16_t ClientAnchorWrongShape[] = u"CLIENTANCHOR when shape not is ClientAnchor";
inline constexpr char16_t ClientDataNotEmpty[] = u"Size of CLIENTDATA > 0";
inline constexpr char16_t GroupLength[] = u"Error while reading Shape. Group Length <> 0";
inline constexpr char16_t OBJMissing[] = u"Expected record missing: OBJ";
inline constexpr char16_t UnknownOBJRecord[] = u"Unknown OBJ record %.2X";
inline constexpr char16_t ReadingShape[] = u"Error on reading shape #%d\r";
inline constexpr char16_t NoShapeForNote[] = u"Can not find shape for note #%d";
inline constexpr char16_t DrawingLeftOut[] = u"sheet \"%s\": drawing left out: %s";
inline constexpr char16_t DrawingGroupLeftOut[] = u"drawing group left out: %s";
inline constexpr char16_t NoteLeftOut[] = u"sheet \"%s\": note left out: %s";
inline constexpr char16_t NoShapeIdLeft[] = u"No shape id left in the workbook";
inline constexpr char16_t NoObjectIdLeft[] = u"No object id left in the sheet: it holds 65535 objects";

// Text objects and controls.
inline constexpr char16_t ExpectedTXO[] = u"Excpected record missing: TXO";
inline constexpr char16_t TXOTextShort[] = u"TXO text of %d characters ends after %d";
inline constexpr char16_t UnknownInOBJLBS[] = u"Unknown record %.4X in OBJ LBS";
inline constexpr char16_t UnknownInOBJCBLS[] = u"Unknown record %.4X in OBJ CBLS";
inline constexpr char16_t UnknownInOBJRBO[] = u"Unknown record %.4X in OBJ RBO";
inline constexpr char16_t ListBoxAssign[] = u"TShapeControlListBox: Assign not implemented";
inline constexpr char16_t UnknownSBSFormula[] = u"Unknown SBS formula.";
inline constexpr char16_t NoSourceArea[] = u"No source area assigned";
inline constexpr char16_t UnknownLBSFormula[] = u"Unknown LBS formula.";
inline constexpr char16_t AutoFilterToNormal[] = u"An autofilter combo box can not be changed to a normal.";
inline constexpr char16_t InvalidCellReference[] = u"Invalid cell reference";
inline constexpr char16_t InvalidAreaReference[] = u"Invalid area reference";
inline constexpr char16_t NameNotFound[] = u"Can not find Name ";

// Copying shapes.
inline constexpr char16_t CanNotAssignInterface[] = u"Can not assign this interface";
inline constexpr char16_t WrongShapeInAssign[] = u"Wrong type of shape in Assign";
inline constexpr char16_t ClientAnchorInGroup[] = u"ClientAnchor in ShapeGroup";
inline constexpr char16_t UnknownShapeToCopy[] = u"Dont know how to Copy this shape";

} // namespace xls::BIFFDrawingMessages
