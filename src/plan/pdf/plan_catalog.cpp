// The PDF's catalog after cairo: what cairo 1.16 cannot write, added with qpdf.
// This file uses qpdf's std::shared_ptr interface only, never its older PointerHolder.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>

#include <exception>
#include <new>

#include "plan/pdf/plan_pdf.h"

bool ask_actual_size(std::string& pdf, std::string& error) {
    try {
        QPDF document;
        document.setSuppressWarnings(true);
        document.processMemoryFile("plan", pdf.data(), pdf.size());
        // A viewer's print dialog then starts at 100 % ("fit to page" off) and takes the
        // paper tray by the page's size.
        document.getRoot().replaceKey(
            "/ViewerPreferences",
            QPDFObjectHandle::parse("<< /PrintScaling /None /PickTrayByPDFSize true >>"));
        QPDFWriter writer(document);
        writer.setOutputMemory();
        writer.write();
        const std::shared_ptr<Buffer> written = writer.getBufferSharedPointer();
        pdf.assign(reinterpret_cast<const char*>(written->getBuffer()), written->getSize());
        return true;
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception& failure) {
        error = std::string("the PDF's catalog could not be written: ") + failure.what();
        return false;
    }
}
