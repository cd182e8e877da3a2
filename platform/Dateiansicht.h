#pragma once
// The columns of the file dialogs in German. The toolkit's file list writes sizes, file types and
// dates in the system's language and formats, which on a system without a German locale are
// English ones; this view of the list writes them in the program's German form instead.
#include <QIdentityProxyModel>

namespace Plattform {

class DeutscheDateiansicht final : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    // Column 1 size, 2 type, 3 date of change in German; the name and all other roles unchanged.
    QVariant data(const QModelIndex& index, int role) const override;
};

} // namespace Plattform
