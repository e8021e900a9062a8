.pragma library

// The index of a language in app.translations by its locale name, -1 when it has none.
function languageIndex(translations, locale) {
    var locales = translations.locales
    for (var i = 0; i < locales.length; ++i) {
        if (locales[i] === locale || locales[i].indexOf(locale + "_") === 0)
            return i
    }
    return -1
}

// Whether a QML object was built from the page file of that name.
function isPage(item, name) {
    return item !== null && item !== undefined && String(item).indexOf(name + "_QMLTYPE") === 0
}
