#pragma once

#include "api/fakultas/model/model_fakultas.h"
#include "shared/profil_akademik/profil_akademik_input.h"
#include "velmora_app.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// The state behind the academic-profile form: the library's faculties (loaded once, when the
// form is first shown) and what the faculty and programme rows offer for the current input.
class VELMORA_APP_EXPORT ProfilAkademikFormState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ProfilAkademikInput* input READ input WRITE setInput NOTIFY inputChanged)
    // The library whose faculties are listed; empty means the stored "idPerpustakaan".
    Q_PROPERTY(QString idPerpustakaan READ idPerpustakaan WRITE setIdPerpustakaan NOTIFY
                   idPerpustakaanChanged)
    Q_PROPERTY(bool memuat READ memuat NOTIFY rowsChanged)
    Q_PROPERTY(RowMode fakultasMode READ fakultasMode NOTIFY rowsChanged)
    Q_PROPERTY(QStringList fakultasPilihan READ fakultasPilihan NOTIFY rowsChanged)
    Q_PROPERTY(RowMode prodiMode READ prodiMode NOTIFY rowsChanged)
    Q_PROPERTY(QString prodiTerkunciTeks READ prodiTerkunciTeks NOTIFY rowsChanged)
    Q_PROPERTY(QStringList prodiPilihan READ prodiPilihan NOTIFY rowsChanged)
    Q_PROPERTY(bool tampilkanCatatan READ tampilkanCatatan NOTIFY rowsChanged)

public:
    // How a choice row shows: locked with a placeholder, or open with its choices.
    enum class RowMode { Memuat, Terkunci, Pilihan };
    Q_ENUM(RowMode)

    explicit ProfilAkademikFormState(QObject* parent = nullptr);

    ProfilAkademikInput* input() const { return m_input; }
    void setInput(ProfilAkademikInput* input);
    QString idPerpustakaan() const { return m_idPerpustakaan; }
    void setIdPerpustakaan(const QString& id);

    bool memuat() const { return m_memuat; }
    RowMode fakultasMode() const;
    QStringList fakultasPilihan() const;
    RowMode prodiMode() const;
    QString prodiTerkunciTeks() const;
    QStringList prodiPilihan() const;
    bool tampilkanCatatan() const;

    // The label of the identifying number for a kind.
    Q_INVOKABLE QString labelNomor(const QString& kind) const {
        return ProfilAkademikInput::labelNomor(kind);
    }

    // Loads the faculty list once; later calls do nothing.
    Q_INVOKABLE void muat();
    QCoro::Task<> muatDaftar();
    // A faculty pick always empties the programme, also when the same faculty is picked again.
    Q_INVOKABLE void pilihFakultas(const QString& nama);
    Q_INVOKABLE void pilihProdi(const QString& nama);

    // For tests: the list as the form holds it.
    const QList<Fakultas>& daftarFakultas() const { return m_daftarFakultas; }

Q_SIGNALS:
    void inputChanged();
    void idPerpustakaanChanged();
    void rowsChanged();
    // A change made through the form (the embedding screen re-evaluates its button).
    void changed();

private:
    QStringList namaProdi() const;

    QPointer<ProfilAkademikInput> m_input;
    QString m_idPerpustakaan;
    QList<Fakultas> m_daftarFakultas;
    bool m_memuat = true;
    bool m_dimulai = false;
};
