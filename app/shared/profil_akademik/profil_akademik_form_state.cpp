/*
 * Works out what the faculty and programme rows show from two sources: the loaded faculty list and
 * the texts in the bound input. The row getters compute their answer on each call, and rowsChanged
 * tells the views to read them again after the input, the list or a pick changed. muat starts the
 * load, and until muatDaftar finishes both rows report the loading mode. Picks are written to the
 * input, not kept here.
 */
#include "shared/profil_akademik/profil_akademik_form_state.h"

#include "api/api_response.h"
#include "api/fakultas/data/fakultas_perpustakaan.h"
#include "services/shared_preferences_manager.h"
#include "utils/detached_task.h"
#include "utils/set_if_changed.h"
#include "utils/while_alive.h"

namespace {

// A stored value that the library no longer lists stays shown and kept, as the last choice.
QStringList denganNilaiTersimpan(QStringList choices, const QString& stored) {
    if (!stored.isEmpty() && !choices.contains(stored))
        choices.append(stored);
    return choices;
}

} // namespace

ProfilAkademikFormState::ProfilAkademikFormState(QObject* parent) : QObject(parent) {}

void ProfilAkademikFormState::setInput(ProfilAkademikInput* input) {
    if (m_input == input)
        return;
    // Without this, a replaced input that lives on would keep refreshing the rows.
    if (m_input)
        disconnect(m_input, nullptr, this, nullptr);
    m_input = input;
    if (m_input)
        connect(m_input, &ProfilAkademikInput::changed, this,
                &ProfilAkademikFormState::rowsChanged);
    Q_EMIT inputChanged();
    Q_EMIT rowsChanged();
}

void ProfilAkademikFormState::setIdPerpustakaan(const QString& id) {
    velmora::setIfChanged(this, m_idPerpustakaan, id,
                          &ProfilAkademikFormState::idPerpustakaanChanged);
}

void ProfilAkademikFormState::muat() {
    if (m_dimulai)
        return;
    // Set before the task starts and not reset, so a library id assigned after the first call does
    // not make muat load again.
    m_dimulai = true;
    velmora::startDetached(muatDaftar(), "Faculty list");
}

QCoro::Task<> ProfilAkademikFormState::muatDaftar() {
    QString id = m_idPerpustakaan;
    if (id.isEmpty()) {
        auto read =
            velmora::SharedPreferencesManager::readPref<QString>(QStringLiteral("idPerpustakaan"));
        const auto stored = co_await velmora::whileAlive(this, std::move(read));
        if (!stored)
            co_return;
        // Two layers of optional: the outer one is empty when the form is gone, the inner one when
        // no id was stored.
        id = stored->value_or(QString());
    }
    if (!id.isEmpty()) {
        // The form may have closed meanwhile; its answer is dropped then.
        const auto answered = co_await velmora::whileAlive(this, getFakultasPerpustakaan(id));
        if (!answered)
            co_return;
        const auto& response = *answered;
        // Any failure reads as a library without faculties.
        m_daftarFakultas = response.data ? response.data->listFakultas : QList<Fakultas>();
    }
    // Also reached without any library id, so the rows leave the loading mode with an empty list
    // instead of waiting forever.
    m_memuat = false;
    Q_EMIT rowsChanged();
}

ProfilAkademikFormState::RowMode ProfilAkademikFormState::fakultasMode() const {
    if (m_memuat)
        return RowMode::Memuat;
    // Without a list, a faculty already in the input still opens the row, with that value as its
    // only choice.
    if (m_daftarFakultas.isEmpty() && (!m_input || m_input->fakultas().isEmpty()))
        return RowMode::Terkunci;
    return RowMode::Pilihan;
}

QStringList ProfilAkademikFormState::fakultasPilihan() const {
    QStringList names;
    for (const Fakultas& f : m_daftarFakultas)
        names.append(f.nama);
    return denganNilaiTersimpan(names, m_input ? m_input->fakultas() : QString());
}

QStringList ProfilAkademikFormState::namaProdi() const {
    const QString fakultas = m_input ? m_input->fakultas() : QString();
    // Faculties are matched by name; a stored faculty that is not listed yields no programmes.
    for (const Fakultas& f : m_daftarFakultas) {
        if (f.nama == fakultas) {
            QStringList names;
            for (const ProgramStudi& p : f.programStudi)
                names.append(p.nama);
            return names;
        }
    }
    return {};
}

ProfilAkademikFormState::RowMode ProfilAkademikFormState::prodiMode() const {
    if (m_memuat)
        return RowMode::Memuat;
    const QString fakultas = m_input ? m_input->fakultas() : QString();
    // A faculty has to come first only where there are faculties to pick. With an empty list and a
    // programme already in the input, both locks are passed and the row offers that one programme.
    if (!m_daftarFakultas.isEmpty() && fakultas.isEmpty())
        return RowMode::Terkunci;
    if (namaProdi().isEmpty() && (!m_input || m_input->programStudi().isEmpty()))
        return RowMode::Terkunci;
    return RowMode::Pilihan;
}

QString ProfilAkademikFormState::prodiTerkunciTeks() const {
    if (m_memuat)
        return QStringLiteral("Memuat pilihan…");
    // Follows the order of the checks in prodiMode, so the text names the reason the row is
    // locked.
    if (!m_daftarFakultas.isEmpty() && (!m_input || m_input->fakultas().isEmpty()))
        return QStringLiteral("Pilih fakultas dulu");
    return QStringLiteral("Belum didaftarkan kampus Anda");
}

QStringList ProfilAkademikFormState::prodiPilihan() const {
    return denganNilaiTersimpan(namaProdi(), m_input ? m_input->programStudi() : QString());
}

bool ProfilAkademikFormState::tampilkanCatatan() const {
    // Staff are left out because their profile asks for a work unit, not a faculty.
    return m_input && m_input->adaCivitas() && m_input->civitasText() != Civitas::staf &&
           !m_memuat && m_daftarFakultas.isEmpty();
}

void ProfilAkademikFormState::pilihFakultas(const QString& nama) {
    if (!m_input)
        return;
    m_input->setFakultas(nama);
    // The old programme belonged to the former faculty, so keeping it could leave a pair that does
    // not match.
    m_input->setProgramStudi(QString());
    Q_EMIT rowsChanged();
    // Reports picks made through the form; edits made directly on the input reach listeners here
    // only as rowsChanged.
    Q_EMIT changed();
}

void ProfilAkademikFormState::pilihProdi(const QString& nama) {
    if (!m_input)
        return;
    m_input->setProgramStudi(nama);
    Q_EMIT rowsChanged();
    Q_EMIT changed();
}
