.pragma library

// A stub version of 0 or 65535 names no stub image.
function isNumberedStub(version) {
    return version > 0 && version < 65535
}

// The firmware version a sensor driver offers to update to, as "stub.main" or "stub.main.wifi";
// without a numbered stub update the installed stub's version stands in.
function updateVersionText(d) {
    var stub = isNumberedStub(d.firmwareStubUpdateVersion) ? d.firmwareStubUpdateVersion : d.firmwareStubVersion
    var wifi = d.firmwareWiFiUpdateVersion > 0 ? "." + d.firmwareWiFiUpdateVersion : ""
    return stub + "." + d.firmwareUpdateVersion + wifi
}
