#pragma once
// The workbook facade's clipboard object. It knows the workbook model whose cells it would carry; copying and pasting
// cells through it are not there yet.

namespace xls {

class TXc12Manager;

// The clipboard of one workbook.
class TXLSClipboard {
public:
    // manager is not owned and must outlive the clipboard.
    explicit TXLSClipboard(TXc12Manager& manager) : FManager(manager) {}
    TXLSClipboard(const TXLSClipboard&) = delete;
    TXLSClipboard& operator=(const TXLSClipboard&) = delete;

    TXc12Manager& GetManager() const { return FManager; }

private:
    TXc12Manager& FManager;
};

} // namespace xls
